/*
 * Runs the popup that shows a text beside its translation and keeps the target language in the
 * preferences. Open hands the text over through GameController, fills the labels and starts a
 * request, whose answer returns through PrintTranslate to the output box. The target is stored as
 * code, name and list index; a separate record holds the code last stored as a default, which
 * tells a picked language from one that follows the interface. OnCreate builds the language list
 * that OnViewsCreated later puts in the drop-down.
 */
#include "TranslatePopup.h"

#include "LanguageController.h"
#include "Translate.h"
#include "data/Settings.h"
#include "platform/DebugLog.h"
#include "platform/Device.h"
#include "platform/PreferenceStore.h"
#include "platform/Services.h"
#include "shell/GameController.h"
#include "shell/Palette.h"
#include "shell/SlidingPanel.h"
#include "shell/UIScreenController.h"

#include <utility>

TranslatePopup* TranslatePopup::translatePopup = nullptr;

namespace {
constexpr float kPanelHidden = -1300.0f;

// The order of the rows is part of the stored data, since the preferences keep a row's index
// beside its code. German is index 17: a row inserted at the top would make a stored 17 show
// French while the stored code stays "de".
QList<QPair<QString, QString>> Languages()
{
    const char* const table[][2] = {
        {"Amharic", "am"},    {"Arabic", "ar"},    {"Basque", "eu"},     {"Bengali", "bn"},
        {"Portuguese", "pt"}, {"Bulgarian", "bg"}, {"Catalan", "ca"},    {"Chinese", "zh-CN"},
        {"Croatian", "hr"},   {"Czech", "cs"},     {"Danish", "da"},     {"Dutch", "nl"},
        {"English", "en"},    {"Estonian", "et"},  {"Filipino", "fil"},  {"Finnish", "fi"},
        {"French", "fr"},     {"German", "de"},    {"Greek", "el"},      {"Gujarati", "gu"},
        {"Hebrew", "iw"},     {"Hindi", "hi"},     {"Hungarian", "hu"},  {"Icelandic", "is"},
        {"Indonesian", "id"}, {"Italian", "it"},   {"Japanese", "ja"},   {"Kannada", "kn"},
        {"Korean", "ko"},     {"Latvian", "lv"},   {"Lithuanian", "lt"}, {"Malay", "ms"},
        {"Malayalam", "ml"},  {"Marathi", "mr"},   {"Norwegian", "no"},  {"Polish", "pl"},
        {"Romanian", "ro"},   {"Russian", "ru"},   {"Serbian", "sr"},    {"Slovak", "sk"},
        {"Slovenian", "sl"},  {"Spanish", "es"},   {"Swahili", "sw"},    {"Swedish", "sv"},
        {"Tamil", "ta"},      {"Telugu", "te"},    {"Thai", "th"},       {"Turkish", "tr"},
        {"Urdu", "ur"},       {"Ukrainian", "uk"}, {"Vietnamese", "vi"}, {"Welsh", "cy"}};
    QList<QPair<QString, QString>> languages;
    for (const auto& entry : table)
        languages.append({QString::fromLatin1(entry[0]), QString::fromLatin1(entry[1])});
    return languages;
}

// Newlines and question marks go without a trace; double spaces become single, in one pass.
QString Clean(QString text)
{
    // "\r\n" has to go before the single "\n"; the other way round, each Windows line end would
    // leave its "\r" behind.
    text.remove(QStringLiteral("\r\n")).remove(QLatin1Char('\n')).remove(QLatin1Char('?'));
    // The result is not scanned again, so three or four spaces in a row come out as two.
    return text.replace(QStringLiteral("  "), QStringLiteral(" "));
}
} // namespace

// Translate keeps a reference to `routines`, so the header must go on declaring `routines` ahead
// of `translate_`: members are built in that order and destroyed in reverse.
TranslatePopup::TranslatePopup(Services& services)
    : routines(*services.loop), services_(services), translate_(services, routines)
{
}

std::vector<ViewWiring::Binding> TranslatePopup::ViewBindings()
{
    return {{"txtTranslate_TranslatePopup", &txtTranslate},
            {"textTitlePopupTranslate", &textTitlePopupTranslate},
            {"textTranslateChooseLanguage", &textTranslateChooseLanguage},
            {"textButtonTranslate", &textButtonTranslate},
            {"textTranslateIn", &textTranslateIn},
            {"textTranslateOut", &textTranslateOut},
            {"iconLoadingTransform_TranslatePopup", &iconLoadingTransform},
            {"iconLoadingObject_TranslatePopup", &iconLoadingObject},
            {"WrapTranslateContent", &WrapTranslateContent},
            {"backgroundTransfarent_TranslatePopup", &dimmedBackground},
            {"dropdownListLanguage", &dropdownListLanguage},
            {"buttonClose_TranslatePopup", &buttonClose},
            {"buttonTranslate_TranslatePopup", &buttonTranslate},
            {"buttonBackdrop_TranslatePopup", &backdrop},
            {"boxTranslateOut", &boxTranslateOut},
            {"iconTranslateError", &iconTranslateError}};
}

void TranslatePopup::OnCreate()
{
    listLanguageCodes = Languages();
    // At the start a stored default is handled more cautiously than on the later language changes,
    // which pass false.
    FollowDefaultTarget(true);
    LanguageController::languageController->OnLanguageChanged(
        [this] { FollowDefaultTarget(false); });
    UIScreenController::uIScreenController->DeclarePopup(
        {QStringLiteral("translate popup"),
         [] { return GameController::gameController->translatePopupShowStatus; },
         [this] { ShowHideTranslatePopup(); }});
}

void TranslatePopup::OnViewsCreated(const char* /*part*/)
{
    using Label = LanguageController::Label;
    LanguageController::languageController->KeepFilled({{&txtTranslate, "translate"},
                                                        {&buttonClose, "close", Label::ControlName},
                                                        {&backdrop, "close", Label::ControlName}});
    QStringList names;
    for (const auto& [name, code] : listLanguageCodes)
        names << name;
    dropdownListLanguage.SetOptions(names);
    // Set before the handler is attached, so filling in the stored index cannot start a
    // translation.
    dropdownListLanguage.SetValue(services_.preferences->Get(Settings::TranslateTargetIndex));
    dropdownListLanguage.OnValueChanged([this] { ProcessChooseLanguageItem(); });
    for (View* close : {&buttonClose, &backdrop})
        close->OnTap([this] { ShowHideTranslatePopup(); });
    buttonTranslate.OnTap([this] { ProcessTranslate(); });
}

// Each call builds a new SlidingPanel. Whether the popup is shown lives in
// translatePopupShowStatus, passed by address, so a Show on one panel and a SlideIn on the next
// work on the same state.
SlidingPanel TranslatePopup::Sliding()
{
    GameController& game = *GameController::gameController;
    return {
        routines, game.translatePopup, WrapTranslateContent,           dimmedBackground,
        false,    kPanelHidden,        &game.translatePopupShowStatus, "DelayHideTranslatePopup"};
}

// Writes the three target preferences together so they name the same row. The index is not checked
// here, callers pass a valid one. The record of the default is left alone, because only the caller
// knows whether this is a pick or a default.
void TranslatePopup::Store(int index)
{
    const auto& [name, code] = listLanguageCodes[index];
    services_.preferences->Set(Settings::TranslateTarget, code);
    services_.preferences->Set(Settings::TranslateTargetName, name);
    services_.preferences->Set(Settings::TranslateTargetIndex, index);
}

int TranslatePopup::DefaultTarget(bool withDevice) const
{
    // "pt-BR" finds Portuguese, "zh-Hans" Chinese.
    const QString interface =
        LanguageController::languageController->CurrentCode().section(QLatin1Char('-'), 0, 0);
    const QString device = services_.device->LanguageName();
    // The whole list is searched for the interface language before the device's language gets a
    // turn. With an English interface on a German device the first pass matches nothing, as "en"
    // is passed over, and the second finds "German" at index 17.
    for (const bool byInterface : {true, false}) {
        if (!byInterface && !withDevice)
            break;
        for (int i = 0; i < listLanguageCodes.size(); ++i) {
            const auto& [name, code] = listLanguageCodes[i];
            // The listed code is cut at its hyphen like the interface code, so "zh-CN" compares as
            // "zh". The device is compared by its English name, which must be spelled as in the
            // list.
            if (byInterface ? !interface.isEmpty() && interface != QLatin1String("en") && code.section(QLatin1Char('-'), 0, 0) == interface : name == device)
                return i;
        }
    }
    return -1;
}

QString TranslatePopup::DefaultCode() const
{
    const int target = DefaultTarget();
    return target < 0 ? QStringLiteral("en") : listLanguageCodes[target].second;
}

void TranslatePopup::StoreDefaultTarget()
{
    const int target = DefaultTarget();
    // The name came from the list and names there are unique, so the search by name lands on
    // `target` again. With no default listed, the code and index go back to their declared
    // defaults.
    if (target < 0 || !SaveChooseLanguage(listLanguageCodes[target].first)) {
        services_.preferences->Set(Settings::TranslateTarget,
                                   QString::fromUtf8(Settings::TranslateTarget.defaultValue));
        services_.preferences->Set(Settings::TranslateTargetIndex,
                                   Settings::TranslateTargetIndex.defaultValue);
    }
}

void TranslatePopup::FollowDefaultTarget(bool atStart)
{
    PreferenceStore& preferences = *services_.preferences;
    // A target never set reads as empty, which lets it past both early returns below, so a default
    // is worked out for it.
    const QString stored = preferences.IsSet(Settings::TranslateTarget)
                               ? preferences.Get(Settings::TranslateTarget)
                               : QString();
    // With "de" stored and "de" recorded as the default, the target may move. Once the learner
    // picks French, the stored "fr" no longer matches the record and stays.
    if (!stored.isEmpty() && stored != preferences.Get(Settings::TranslateDefaultTarget))
        return; // the learner's own choice stays
    // From one start to the next only the interface language moves a stored default: the
    // device's language is read for a target never stored, or when the interface turns to one
    // the list lacks.
    if (atStart && !stored.isEmpty() && DefaultTarget(false) < 0)
        return;
    const QString code = DefaultCode();
    if (stored != code)
        StoreDefaultTarget();
    // Recorded even when the stored code did not change, so the next call still sees the target as
    // a default.
    preferences.Set(Settings::TranslateDefaultTarget, code);
    // Views not created yet are skipped: OnViewsCreated reads the stored index itself. The index
    // is stored before the drop-down is set, which is what lets ProcessChooseLanguageItem
    // recognise the change as not the learner's.
    if (!dropdownListLanguage.IsDeferred())
        dropdownListLanguage.SetValue(preferences.Get(Settings::TranslateTargetIndex));
}

// Looks for an exact, case-sensitive match with a display name. An unknown name returns false and
// leaves the preferences as they were.
bool TranslatePopup::SaveChooseLanguage(const QString& languageName)
{
    for (int i = 0; i < listLanguageCodes.size(); ++i) {
        if (listLanguageCodes[i].first != languageName)
            continue;
        Store(i);
        DebugLog::Write(listLanguageCodes[i].second);
        DebugLog::Write(listLanguageCodes[i].first);
        DebugLog::Write(QString::number(i));
        return true;
    }
    return false;
}

void TranslatePopup::ProcessChooseLanguageItem()
{
    const int index = dropdownListLanguage.Value();
    // The drop-down set to the stored target (the interface language moved it) changes nothing.
    if (index < 0 || index >= listLanguageCodes.size() ||
        index == services_.preferences->Get(Settings::TranslateTargetIndex))
        return;
    Store(index);
    // Drops the record of the default, which marks the target as the learner's own, so
    // FollowDefaultTarget leaves it alone from now on.
    services_.preferences->Set(Settings::TranslateDefaultTarget, QStringLiteral(""));
    ProcessTranslate();
}

void TranslatePopup::Open(const QString& sourceText)
{
    // Must come first, as OnLoadTranslatePopup and ProcessTranslate read the text from here. The
    // views are filled between Show and SlideIn, so the panel slides in with the new text.
    GameController::gameController->textTranslateInput = sourceText;
    Sliding().Show();
    OnLoadTranslatePopup();
    Sliding().SlideIn();
}

void TranslatePopup::OnLoadTranslatePopup()
{
    const LanguageController& language = *LanguageController::languageController;
    textTranslateIn.SetText(GameController::gameController->textTranslateInput);
    textTranslateOut.SetText(QStringLiteral(""));
    // Clears the look of an earlier failure. This has to precede ProcessTranslate, which shows the
    // error at once when the device is offline.
    ShowOutcome(false);
    const QString translate = language.GetText(QStringLiteral("translate"));
    textTitlePopupTranslate.SetText(translate.toUpper());
    textButtonTranslate.SetText(translate);
    textTranslateChooseLanguage.SetText(
        language.GetText(QStringLiteral("translateChooseLanguage")).toUpper());
    ProcessTranslate();
}

void TranslatePopup::ProcessTranslate()
{
    // Stopped before the connection is checked, so a late answer cannot overwrite the offline
    // error. The exchange empties the member first, so it does not keep the handle of a stopped
    // routine.
    routines.Stop(std::exchange(routineTranslate, {}));
    if (!services_.device->IsInternetReachable()) {
        ShowErrorTranslate();
        return;
    }
    GameController& game = *GameController::gameController;
    // Only the text sent is cleaned; the input box keeps showing the original.
    const QString text = Clean(game.textTranslateInput);
    game.ShowLoadingIcon(iconLoadingObject, iconLoadingTransform);
    // The target is read at this moment, so a new pick must be stored before this runs. Capturing
    // `this` relies on the request belonging to `routines`, which goes with the popup.
    routineTranslate =
        translate_.ProcessTranslate(services_.preferences->Get(Settings::TranslateTarget), text,
                                    [this](const QString& result) { PrintTranslate(result); });
}

void TranslatePopup::PrintTranslate(const QString& strResult)
{
    textTranslateOut.SetText(strResult);
    // Needed after a retry with the translate button, which does not pass through
    // OnLoadTranslatePopup and would leave the failure colours on a good answer.
    ShowOutcome(false);
    GameController::gameController->HideLoadingIcon(iconLoadingObject);
}

void TranslatePopup::ShowErrorTranslate()
{
    textTranslateOut.SetText(
        LanguageController::languageController->GetText(QStringLiteral("translateError")));
    ShowOutcome(true);
    // The offline path gets here before it shows the icon, so there may be none to hide. An icon
    // left by the request just stopped is still active and is hidden here.
    if (iconLoadingObject.IsActive())
        GameController::gameController->HideLoadingIcon(iconLoadingObject);
}

void TranslatePopup::ShowOutcome(bool failed)
{
    const Palette& palette = Palette::Current();
    boxTranslateOut.SetColor(failed ? palette.dangerSoft : palette.accentSoft);
    textTranslateOut.SetColor(failed ? palette.dangerDark : palette.accentDark);
    iconTranslateError.SetActive(failed);
}

void TranslatePopup::ShowHideTranslatePopup()
{
    // Opening without a text only shows the view; Open() is how a screen asks for a translation.
    if (!GameController::gameController->translatePopupShowStatus)
        Sliding().Show();
    else
        Sliding().SlideOut();
}
