pragma Singleton
import QtQuick

// One palette and type scale for the whole skin, in canvas units (1080 × 1920). The colours are
// the current palette of the logic's Palette, role by role; its contrast pairs are checked there.
QtObject {
    readonly property color background: Qt.rgba(251 / 255, 251 / 255, 251 / 255, 1)
    readonly property color surface: "#ffffff"
    readonly property color text: Qt.rgba(47 / 255, 46 / 255, 46 / 255, 1)
    readonly property color textDark: Qt.rgba(52 / 255, 52 / 255, 52 / 255, 1)
    readonly property color textMuted: Qt.rgba(103 / 255, 103 / 255, 103 / 255, 1)
    readonly property color divider: Qt.rgba(234 / 255, 234 / 255, 234 / 255, 1)
    readonly property color outline: Qt.rgba(142 / 255, 142 / 255, 142 / 255, 1)
    readonly property color accent: Qt.rgba(66 / 255, 131 / 255, 0, 1)
    readonly property color accentDark: Qt.rgba(63 / 255, 126 / 255, 0, 1)
    readonly property color accentSoft: Qt.rgba(222 / 255, 253 / 255, 190 / 255, 1)
    readonly property color textOnAccent: "#ffffff"
    readonly property color warning: Qt.rgba(1, 168 / 255, 0, 1)
    readonly property color textOnWarning: Qt.rgba(47 / 255, 46 / 255, 46 / 255, 1)
    readonly property color warningStrong: Qt.rgba(160 / 255, 104 / 255, 0, 1)
    readonly property color danger: Qt.rgba(210 / 255, 68 / 255, 68 / 255, 1)
    readonly property color dangerSoft: Qt.rgba(249 / 255, 224 / 255, 224 / 255, 1)
    readonly property color rightAnswer: Qt.rgba(0, 137 / 255, 50 / 255, 1)
    readonly property color wrongAnswer: Qt.rgba(225 / 255, 47 / 255, 47 / 255, 1)
    readonly property color filterText: Qt.rgba(88 / 255, 88 / 255, 88 / 255, 1)
    readonly property color notice: Qt.rgba(40 / 255, 40 / 255, 40 / 255, 235 / 255)
    readonly property color header: accent

    readonly property string fontFamily: "Inter"
    readonly property string iconFamily: "Material Icons"
    readonly property string emojiFamily: "Noto Color Emoji"

    readonly property int fontTitle: 60
    readonly property int fontLarge: 50
    readonly property int fontBody: 42
    readonly property int fontSmall: 36
    readonly property int fontCaption: 30

    readonly property int spacing: 40
    readonly property int radius: 36
    readonly property int headerHeight: 180
}
