pragma ComponentBehavior: Bound
import QtQuick
import Practice.Components
import Practice.Items

// The result part of the test screen, shown after the last question: the score card, every
// question with the learner's answer against the right one, and a bar with what to do next.
Item {
    id: result
    objectName: "bodyResultScreen"
    visible: false

    // A count on the result card: its name above the number.
    component Stat: Rectangle {
        id: stat
        property alias nameObjectName: statName.objectName
        property alias numberObjectName: statNumber.objectName
        property color numberColor: Theme.text

        width: parent ? (parent.width - 2 * 24) / 3 : 0
        height: 180
        radius: 28
        color: Theme.background
        border.width: 2
        border.color: Theme.divider

        Column {
            anchors.centerIn: parent
            width: parent.width - 32
            spacing: 4
            UiLabel {
                id: statName
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                color: Theme.textMuted
                font.pixelSize: Theme.fontSmall
                // A long word in large text fits its box a little smaller, not cut.
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: Theme.fontCaption
                maximumLineCount: 1
            }
            UiLabel {
                id: statNumber
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                bold: true
                color: stat.numberColor
                font.pixelSize: Theme.fontTitle
                maximumLineCount: 1
            }
        }
    }

    UiScroll {
        id: resultScroll
        objectName: "ScrollView_ResultScreenQuestion"
        anchors.top: parent.top
        // The page ends at the bar, under its shadow only: no row lies behind the bar.
        anchors.bottom: resultBarHolder.bottom
        anchors.bottomMargin: resultBarHolder.visible ? resultBar.height : 0
        width: parent.width
        contentHeight: resultColumn.height + 2 * Theme.spacing

        Column {
            id: resultColumn
            x: Theme.spacing
            y: Theme.spacing
            width: result.width - 2 * Theme.spacing
            spacing: Theme.spacing

            Item {
                width: parent.width
                height: summary.height + 2 * 56

                UiCard { anchors.fill: parent }

                Column {
                    id: summary
                    x: 56
                    y: 56
                    width: parent.width - 2 * 56
                    spacing: 24

                    Item {
                        width: parent.width
                        height: 320

                        Item {
                            objectName: "light_Result"
                            anchors.centerIn: parent
                            width: 380; height: 380
                            visible: false

                            Repeater {
                                model: [1.0, 0.78, 0.58]
                                Rectangle {
                                    required property real modelData
                                    anchors.centerIn: parent
                                    width: parent.width * modelData
                                    height: width
                                    radius: width / 2
                                    color: Qt.rgba(120 / 255, 200 / 255, 35 / 255, 0.10)
                                }
                            }
                            Repeater {
                                model: [
                                    { x: 30, y: 80, c: "#ffa800" }, { x: 320, y: 50, c: "#78c823" },
                                    { x: 345, y: 260, c: "#ff6969" }, { x: 50, y: 295, c: "#5bb6ff" },
                                    { x: 180, y: 4, c: "#ff6969" }, { x: 250, y: 350, c: "#ffa800" }
                                ]
                                Rectangle {
                                    required property var modelData
                                    x: LayoutMirroring.enabled ? parent.width - modelData.x - width
                                                               : modelData.x
                                    y: modelData.y
                                    width: 22; height: 22
                                    radius: 6
                                    rotation: 30
                                    color: modelData.c
                                }
                            }
                        }
                        UiImage {
                            objectName: "avatarBook_Result"
                            anchors.centerIn: parent
                            width: 260; height: 260
                            picture: "emoji:😀"
                        }
                    }

                    UiLabel {
                        objectName: "TextPercentScore_Result"
                        width: parent.width
                        horizontalAlignment: Text.AlignHCenter
                        bold: true
                        color: Theme.accent
                        font.pixelSize: 150
                        wrapMode: Text.NoWrap
                    }
                    UiLabel {
                        objectName: "TextCongralution_Result"
                        width: parent.width
                        horizontalAlignment: Text.AlignHCenter
                        font.pixelSize: Theme.fontBody
                    }
                    UiLabel {
                        objectName: "TextNotSaved_Result"
                        width: parent.width
                        horizontalAlignment: Text.AlignHCenter
                        color: Theme.danger
                        font.pixelSize: Theme.fontSmall
                        visible: false
                    }

                    Item { width: 1; height: 8 }

                    Row {
                        id: stats
                        width: parent.width
                        spacing: 24

                        Stat {
                            nameObjectName: "TextTotal_Result"
                            numberObjectName: "TextNumbTotal_Result"
                        }
                        Stat {
                            nameObjectName: "TextCorrect_Result"
                            numberObjectName: "TextNumbCorrect_Result"
                            numberColor: Theme.accent
                        }
                        Stat {
                            nameObjectName: "TextIncorrect_Result"
                            numberObjectName: "TextNumbIncorrect_Result"
                            numberColor: Theme.danger
                        }
                    }

                    Item { width: 1; height: 8 }

                    // The right share is drawn over the wrong share in the same place.
                    Item {
                        width: parent.width
                        height: 28

                        UiImage {
                            objectName: "processBarFalse_Result"
                            anchors.fill: parent
                            radius: 14
                            fillMethod: "horizontal"
                            color: Theme.danger
                        }
                        UiImage {
                            objectName: "processBarTrue_Result"
                            anchors.fill: parent
                            radius: 14
                            fillMethod: "horizontal"
                            fillAmount: 0
                            color: Theme.accent
                        }
                    }
                    Row {
                        anchors.horizontalCenter: parent.horizontalCenter
                        spacing: 56

                        Row {
                            spacing: 14
                            Rectangle {
                                anchors.verticalCenter: parent.verticalCenter
                                width: 26; height: 26; radius: 13
                                color: Theme.accent
                            }
                            UiLabel {
                                objectName: "txtCorrect_ResultScreen"
                                anchors.verticalCenter: parent.verticalCenter
                                color: Theme.textMuted
                                font.pixelSize: Theme.fontSmall
                                wrapMode: Text.NoWrap
                            }
                        }
                        Row {
                            spacing: 14
                            Rectangle {
                                anchors.verticalCenter: parent.verticalCenter
                                width: 26; height: 26; radius: 13
                                color: Theme.danger
                            }
                            UiLabel {
                                objectName: "txtInCorrect_ResultScreen"
                                anchors.verticalCenter: parent.verticalCenter
                                color: Theme.textMuted
                                font.pixelSize: Theme.fontSmall
                                wrapMode: Text.NoWrap
                            }
                        }
                    }
                }

                UiRoundButton {
                    objectName: "buttonTheory_Result"
                    anchors.right: parent.right
                    anchors.rightMargin: 28
                    anchors.top: parent.top
                    anchors.topMargin: 28
                    width: 120
                    fill: Theme.accentSoft
                    icon: "menu_book"
                    iconColor: Theme.accentDark
                }
            }

            UiList {
                objectName: "wrapTestResultContent"
                width: parent.width
                spacing: 32
                scroller: resultScroll
                component: Component { QuestionResultItem { } }
            }
        }
    }

    // How far the page is scrolled (y) and can scroll (height), for the logic to read.
    Item {
        objectName: "listResultContent"
        visible: false
        y: resultScroll.contentY
        height: resultScroll.rangeY
    }

    // What to do next, on screen however far the page is scrolled: the questions got wrong to
    // practise when there were any, then home, try again and the next test.
    Item {
        id: resultBarHolder
        objectName: "bottomBar_Result"
        anchors.bottom: parent.bottom
        width: parent.width
        height: resultBar.height + 28
        visible: false

        Rectangle {
            width: parent.width
            height: 28
            gradient: Gradient {
                GradientStop { position: 0; color: Qt.rgba(0, 0, 0, 0) }
                GradientStop { position: 1; color: Qt.rgba(0, 0, 0, Theme.dark ? 0.3 : 0.07) }
            }
        }
        Rectangle {
            id: resultBar
            y: 28
            width: parent.width
            height: resultBarContent.height + 2 * 36
            color: Theme.surface

            // Taps on the bar stay off the rows behind it.
            MouseArea { anchors.fill: parent }

            Column {
                id: resultBarContent
                x: Theme.spacing
                y: 36
                width: parent.width - 2 * Theme.spacing
                spacing: 28

                UiPillButton {
                    objectName: "buttonPractiseMistakes_Result"
                    width: parent.width
                    height: 140
                    visible: false
                    // Soft, so that the next test stays the step the bar puts first.
                    tint: Theme.dangerSoft
                    foreground: Theme.dangerDark
                    icon: "school"
                    captionObjectName: "txtPractiseMistakes_Result"
                    fitCaption: true
                }

                Row {
                    id: resultActions
                    width: parent.width
                    spacing: 24

                    readonly property real shared: width - quit.width - spacing
                                                    - (nextExam.visible ? spacing : 0)
                    // Each caption gets what it needs and the rest is split evenly; when
                    // both cannot fit, the space goes by need.
                    readonly property real need: replay.naturalWidth + nextExam.naturalWidth
                    readonly property real replayShare: need <= shared
                                                        ? replay.naturalWidth + (shared - need) / 2
                                                        : shared * replay.naturalWidth / need

                    UiRoundButton {
                        id: quit
                        objectName: "buttonQuit_Result"
                        width: 140
                        outlined: true
                        icon: "home"
                        iconColor: Theme.text
                    }
                    UiPillButton {
                        id: replay
                        objectName: "buttonReplay_Result"
                        width: nextExam.visible ? resultActions.replayShare : resultActions.shared
                        height: 140
                        outlined: true
                        icon: "replay"
                        captionObjectName: "txtReplay_ResultScreen"
                    }
                    UiPillButton {
                        id: nextExam
                        objectName: "buttonNextExam"
                        width: resultActions.shared - resultActions.replayShare
                        height: 140
                        icon: "arrow_forward"
                        iconAfter: true
                        captionObjectName: "txtNextExercise_ResultScreen"
                    }
                }
            }
        }
    }
}
