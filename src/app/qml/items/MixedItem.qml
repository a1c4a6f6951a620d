import QtQuick
import Practice.Components

// One step of the mixed-test path: the status circle on the line that runs down to the next
// step, and the test's card beside it. All rows are as tall, taller for large text; list heights
// are counted in rows.
Item {
    id: root

    width: parent ? parent.width : 0
    height: Math.round(225 * Math.max(1, Theme.textScale))

    // Where the rail runs, from the reading start.
    readonly property real railX: 110

    Item {
        id: rail
        anchors.left: parent.left
        width: 2 * root.railX
        height: parent.height
    }

    // Kept by the list: whether this is its last row.
    property bool lastRow: false

    // Drawn first so this row's circle covers its top end and the next row's circle its bottom;
    // the last row has no next circle, so no line.
    UiImage {
        objectName: "imageLine"
        anchors.horizontalCenter: rail.horizontalCenter
        y: root.height / 2
        width: 10
        height: root.lastRow ? 0 : root.height
        radius: 5
        color: Theme.divider
    }

    UiImage {
        objectName: "imageIconMixed"
        anchors.horizontalCenter: rail.horizontalCenter
        anchors.verticalCenter: parent.verticalCenter
        width: 120; height: 120
        radius: 60
        color: Theme.divider

        UiLabel {
            objectName: "txtButtonMixedNumb"
            anchors.centerIn: parent
            bold: true
            color: Theme.textMuted
            font.pixelSize: Theme.fontBody
            wrapMode: Text.NoWrap
        }
    }

    Item {
        id: card
        anchors.left: parent.left
        anchors.leftMargin: 220
        anchors.right: parent.right
        anchors.rightMargin: Theme.spacing
        y: 22
        height: root.height - 2 * y

        // A hairline edge so a white card still reads on the light background.
        Rectangle {
            anchors.fill: parent
            anchors.margins: -2
            radius: Theme.radius + 2
            color: Theme.divider
        }
        UiImage {
            objectName: "backgroundWhiteMixedItem"
            anchors.fill: parent
            radius: Theme.radius
            color: Theme.surface
        }

        UiImage {
            id: book
            objectName: "imageIconBook"
            anchors.left: parent.left
            anchors.leftMargin: 36
            anchors.verticalCenter: parent.verticalCenter
            width: 76; height: 76
            picture: "icon:menu_book"
            color: Theme.textDark
        }
        Column {
            anchors.left: book.right
            anchors.leftMargin: 28
            anchors.right: parent.right
            // Clear of the score or the play mark, whichever shows.
            anchors.rightMargin: score.visible ? score.width + 28 + 24 : (glow.visible ? 32 + 92 + 24 : 32)
            anchors.verticalCenter: parent.verticalCenter
            spacing: 6

            UiLabel {
                objectName: "txtButtonMixedName"
                width: parent.width
                bold: true
                color: Theme.textDark
                font.pixelSize: Theme.fontBody
                maximumLineCount: 1
            }
            UiLabel {
                objectName: "txtButtonMixedCount"
                width: parent.width
                color: Theme.textMuted
                font.pixelSize: Theme.fontSmall
                maximumLineCount: 1
            }
            // A locked test says which test opens it.
            UiLabel {
                objectName: "txtButtonMixedLocked"
                width: parent.width
                visible: text.length > 0
                bold: true
                color: Theme.textMuted
                font.pixelSize: Theme.fontSmall
                maximumLineCount: 1
            }
        }

        Row {
            id: score
            objectName: "objectScoreItem"
            anchors.right: parent.right
            anchors.rightMargin: 28
            anchors.verticalCenter: parent.verticalCenter
            spacing: 20
            visible: false

            Column {
                anchors.verticalCenter: parent.verticalCenter
                spacing: 4

                Row {
                    // Each row at the reading start, however wide its count.
                    anchors.left: parent.left
                    spacing: 6
                    UiImage {
                        anchors.verticalCenter: parent.verticalCenter
                        width: 38; height: 38
                        picture: "icon:check_circle"
                        color: Theme.accent
                    }
                    UiLabel {
                        objectName: "txtButtonMixedCountTrue"
                        anchors.verticalCenter: parent.verticalCenter
                        bold: true
                        color: Theme.accent
                        font.pixelSize: Theme.fontNote
                        wrapMode: Text.NoWrap
                    }
                }
                Row {
                    anchors.left: parent.left
                    spacing: 6
                    UiImage {
                        anchors.verticalCenter: parent.verticalCenter
                        width: 38; height: 38
                        picture: "icon:cancel"
                        color: Theme.danger
                    }
                    UiLabel {
                        objectName: "txtButtonMixedCountFalse"
                        anchors.verticalCenter: parent.verticalCenter
                        bold: true
                        color: Theme.danger
                        font.pixelSize: Theme.fontNote
                        wrapMode: Text.NoWrap
                    }
                }
            }

            UiImage {
                objectName: "imageIconPercent"
                width: 128; height: 128
                fillMethod: "radial"
                ringWidth: 12
                trackColor: Theme.divider
                color: Theme.accent
                fillAmount: 0

                UiLabel {
                    objectName: "txtButtonMixedScore"
                    anchors.centerIn: parent
                    bold: true
                    font.pixelSize: Theme.fontNote
                    wrapMode: Text.NoWrap
                }
            }
        }

        // The next test to take: a soft halo round the card and a play mark.
        Item {
            id: glow
            objectName: "backgroundDoneMixedItem"
            anchors.fill: parent
            visible: false

            Rectangle {
                anchors.fill: parent
                anchors.margins: -12
                radius: Theme.radius + 12
                color: "transparent"
                border.width: 10
                border.color: Qt.rgba(120 / 255, 200 / 255, 35 / 255, 0.28)
            }
            UiImage {
                anchors.right: parent.right
                anchors.rightMargin: 32
                anchors.verticalCenter: parent.verticalCenter
                width: 92; height: 92
                picture: "icon:play_circle_filled"
                color: Theme.textOnAccent
            }
        }
    }

    // Over the card rather than around it: a locked test is shown by its colours, and the
    // button's own dimming would wash them out further.
    UiButton {
        objectName: "btnMixedItem"
        face: card
        anchors.fill: card
        radius: Theme.radius
    }
}
