#pragma once

// The property and signal names that the skin's base components declare and View reads and
// writes. The QML side lives in src/app/qml/components/Ui*.qml; change both together.
namespace ViewContract {
inline constexpr const char* Visible = "visible";
inline constexpr const char* X = "x";
inline constexpr const char* Y = "y";
inline constexpr const char* Width = "width";
inline constexpr const char* Height = "height";
inline constexpr const char* Rotation = "rotation";
inline constexpr const char* Opacity = "opacity";

inline constexpr const char* Text = "text";           // UiLabel, UiInput
inline constexpr const char* Bold = "bold";           // UiLabel
inline constexpr const char* RichText = "richText";   // UiLabel
inline constexpr const char* Color = "color";         // UiLabel, UiImage
inline constexpr const char* ColorRole = "colorRole"; // UiLabel, UiImage: the Theme role it follows
inline constexpr const char* Picture = "picture";     // UiImage: "icon:NAME", "emoji:TEXT" or a URL
inline constexpr const char* FillAmount = "fillAmount";     // UiImage
inline constexpr const char* ImageEnabled = "imageEnabled"; // UiImage
inline constexpr const char* Interactable = "interactable"; // UiButton
inline constexpr const char* Label = "label";               // UiButton, UiInput, UiLabel, UiChart
inline constexpr const char* Checked = "checked";           // UiButton
// UiButton: read after its name
inline constexpr const char* AccessibleDescription = "accessibleDescription";
inline constexpr const char* Options = "options";           // UiDropdown
inline constexpr const char* Value = "value";               // UiDropdown
inline constexpr const char* NormalizedX = "normalizedX";   // UiScroll
inline constexpr const char* NormalizedY = "normalizedY";   // UiScroll
inline constexpr const char* KeptInView = "keptInView";     // UiScroll
inline constexpr const char* Points = "points";             // UiChart: shares from 0 to 1
inline constexpr const char* ValueTexts = "valueTexts";     // UiChart: what each point reads
inline constexpr const char* DayTexts = "dayTexts";         // UiChart: the day of each point
inline constexpr const char* ScaleTexts = "scaleTexts";     // UiChart: its guides' captions
inline constexpr const char* Goal = "goal";                 // UiChart: the share of its goal line
inline constexpr const char* GoalText = "goalText";         // UiChart: the goal line's caption
inline constexpr const char* Component = "component";       // UiTemplate
inline constexpr const char* InputFocus = "inputFocus";     // UiInput
inline constexpr const char* SkinPart = "skinPart";         // Part: a host made when needed
inline constexpr const char* PartActive = "active";         // Part
inline constexpr const char* PartItem = "item";             // Part
inline constexpr const char* RowModel = "rowModel";         // UiList: its ListRows
inline constexpr const char* LeadingItems = "leadingItems"; // UiList: items before its rows
inline constexpr const char* RowShown = "rowShown";         // UiList's delegate
inline constexpr const char* RowContent = "content";        // UiList's delegate: its row's item
inline constexpr const char* LastRow = "lastRow"; // a row's item that has it: is it the last row

inline constexpr const char* TappedSignal = "tapped()";            // UiButton
inline constexpr const char* EditedSignal = "edited()";            // UiInput
inline constexpr const char* FocusSignal = "inputFocusChanged()";  // UiInput
inline constexpr const char* ValueSignal = "valueChanged()";       // UiDropdown
inline constexpr const char* ScrolledSignal = "scrolled()";        // UiScroll
inline constexpr const char* RefreshSignal = "refreshRequested()"; // UiScroll, pull to refresh
inline constexpr const char* VisibleSignal = "visibleChanged()";   // every item
} // namespace ViewContract
