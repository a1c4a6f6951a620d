pragma Singleton
import QtQuick

// One palette and type scale for the whole skin, in canvas units (1080 × 1920). The colours are
// the roles of the logic's Palette, which writes the current palette here when the learner picks
// a theme (the values below are its light palette, shown until then); its contrast pairs are
// checked there. Text sizes follow the learner's text size.
QtObject {
    property color background: Qt.rgba(251 / 255, 251 / 255, 251 / 255, 1)
    property color surface: "#ffffff"
    property color text: Qt.rgba(47 / 255, 46 / 255, 46 / 255, 1)
    property color textDark: Qt.rgba(52 / 255, 52 / 255, 52 / 255, 1)
    property color textMuted: Qt.rgba(103 / 255, 103 / 255, 103 / 255, 1)
    property color divider: Qt.rgba(234 / 255, 234 / 255, 234 / 255, 1)
    property color outline: Qt.rgba(142 / 255, 142 / 255, 142 / 255, 1)
    property color accent: Qt.rgba(66 / 255, 131 / 255, 0, 1)
    property color header: Qt.rgba(66 / 255, 131 / 255, 0, 1)
    property color accentDark: Qt.rgba(63 / 255, 126 / 255, 0, 1)
    property color accentSoft: Qt.rgba(222 / 255, 253 / 255, 190 / 255, 1)
    property color textOnAccent: "#ffffff"
    property color textOnStatus: Qt.rgba(251 / 255, 251 / 255, 251 / 255, 1)
    property color warning: Qt.rgba(1, 168 / 255, 0, 1)
    property color textOnWarning: Qt.rgba(47 / 255, 46 / 255, 46 / 255, 1)
    property color warningStrong: Qt.rgba(160 / 255, 104 / 255, 0, 1)
    property color danger: Qt.rgba(210 / 255, 68 / 255, 68 / 255, 1)
    property color dangerDark: Qt.rgba(194 / 255, 46 / 255, 39 / 255, 1)
    property color dangerSoft: Qt.rgba(249 / 255, 224 / 255, 224 / 255, 1)
    property color rightAnswer: Qt.rgba(0, 137 / 255, 50 / 255, 1)
    property color wrongAnswer: Qt.rgba(225 / 255, 47 / 255, 47 / 255, 1)
    property color choiceText: Qt.rgba(85 / 255, 85 / 255, 85 / 255, 1)
    property color answerText: Qt.rgba(39 / 255, 38 / 255, 38 / 255, 1)
    property color quickMark: Qt.rgba(1, 223 / 255, 25 / 255, 1)
    property color selection: Qt.rgba(0, 127 / 255, 176 / 255, 1)
    property color filterText: Qt.rgba(88 / 255, 88 / 255, 88 / 255, 1)
    property color notice: Qt.rgba(40 / 255, 40 / 255, 40 / 255, 235 / 255)
    property color translatingIcon: Qt.rgba(1, 1, 1, 171 / 255)
    property color focusRing: Qt.rgba(20 / 255, 20 / 255, 20 / 255, 1)
    property color focusHalo: "#ffffff"

    // The dark palette is shown; pictures drawn for a light page dim themselves by it.
    property bool dark: false
    // The learner's text size, 0.85 to 1.5 of the sizes below.
    property real textScale: 1
    // Keys choose options and controls take the keyboard's focus (a desktop); each option shows
    // its key.
    property bool keyboard: false

    // The dim layer behind popups and sheets.
    readonly property color scrim: dark ? Qt.rgba(0, 0, 0, 0.6) : Qt.rgba(0, 0, 0, 0.35)
    // What a press lays over a control.
    readonly property color pressedTint: dark ? Qt.rgba(1, 1, 1, 0.08) : Qt.rgba(0, 0, 0, 0.06)

    readonly property string fontFamily: "Inter"
    readonly property string iconFamily: "Material Icons"
    readonly property string emojiFamily: "Noto Color Emoji"

    readonly property int fontTitle: Math.round(60 * textScale)
    readonly property int fontLarge: Math.round(50 * textScale)
    readonly property int fontBody: Math.round(42 * textScale)
    readonly property int fontSmall: Math.round(36 * textScale)
    readonly property int fontCaption: Math.round(30 * textScale)
    readonly property int fontNote: Math.round(34 * textScale)

    readonly property int spacing: 40
    readonly property int radius: 36
    readonly property int headerHeight: 180
}
