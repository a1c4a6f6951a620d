pragma Singleton
import QtQuick

// One palette and type scale for the whole skin, in canvas units (1080 × 1920).
QtObject {
    readonly property color background: Qt.rgba(251 / 255, 251 / 255, 251 / 255, 1)
    readonly property color surface: "#ffffff"
    readonly property color text: Qt.rgba(47 / 255, 46 / 255, 46 / 255, 1)
    readonly property color textMuted: Qt.rgba(128 / 255, 128 / 255, 128 / 255, 1)
    readonly property color divider: Qt.rgba(234 / 255, 234 / 255, 234 / 255, 1)
    readonly property color accent: Qt.rgba(120 / 255, 200 / 255, 35 / 255, 1)
    readonly property color accentDark: Qt.rgba(107 / 255, 165 / 255, 48 / 255, 1)
    readonly property color accentSoft: Qt.rgba(222 / 255, 253 / 255, 190 / 255, 1)
    readonly property color warning: Qt.rgba(255 / 255, 168 / 255, 0, 1)
    readonly property color danger: Qt.rgba(255 / 255, 105 / 255, 105 / 255, 1)
    readonly property color dangerSoft: Qt.rgba(249 / 255, 224 / 255, 224 / 255, 1)
    readonly property color header: Qt.rgba(120 / 255, 200 / 255, 35 / 255, 1)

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
