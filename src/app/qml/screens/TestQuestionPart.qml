import QtQuick
import Practice.Components
import Practice.Items

// The question part of the test screen: progress and counts, the question with its options
// and, once answered, the explanation sliding in above the bottom bar.
Item {
    id: question
    objectName: "bodyTestScreen"

    Item {
        id: progress
        width: parent.width
        height: 190

        Rectangle {
            x: Theme.spacing
            y: 36
            width: parent.width - 2 * Theme.spacing
            height: 20
            radius: 10
            color: Theme.divider
        }
        UiImage {
            objectName: "processBarCountTrue"
            // Read as the progress through the test, named by the counter beside it.
            Accessible.role: Accessible.ProgressBar
            Accessible.name: counter.text
            // Under an open popup (Layers), as the base components do.
            Accessible.ignored: !enabled
            x: Theme.spacing
            y: 36
            width: parent.width - 2 * Theme.spacing
            height: 20
            radius: 10
            fillMethod: "horizontal"
            fillAmount: 0
            color: Theme.accent
        }

        UiLabel {
            id: counter
            objectName: "TextCountNumber"
            anchors.left: parent.left
            anchors.leftMargin: Theme.spacing
            anchors.verticalCenter: bookmark.verticalCenter
            bold: true
            font.pixelSize: Theme.fontLarge
            wrapMode: Text.NoWrap
        }
        Row {
            objectName: "countTrueFalse"
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.verticalCenter: bookmark.verticalCenter
            spacing: 14

            UiImage {
                anchors.verticalCenter: parent.verticalCenter
                width: 52; height: 52
                picture: "icon:check_circle"
                color: Theme.accent
            }
            UiLabel {
                objectName: "TextNumbCorrect"
                anchors.verticalCenter: parent.verticalCenter
                bold: true
                color: Theme.accent
                font.pixelSize: Theme.fontBody
                wrapMode: Text.NoWrap
            }
            Item { width: 30; height: 1 }
            UiImage {
                anchors.verticalCenter: parent.verticalCenter
                width: 52; height: 52
                picture: "icon:cancel"
                color: Theme.danger
            }
            UiLabel {
                objectName: "TextNumbIncorrect"
                anchors.verticalCenter: parent.verticalCenter
                bold: true
                color: Theme.danger
                font.pixelSize: Theme.fontBody
                wrapMode: Text.NoWrap
            }
        }
        UiButton {
            id: bookmark
            objectName: "buttonBookmark_TestScreen"
            anchors.right: parent.right
            anchors.rightMargin: 20
            y: 70
            width: 116; height: 116
            radius: 58

            UiImage {
                objectName: "buttonBookmarkIcon_TestScreen"
                anchors.centerIn: parent
                width: 76; height: 76
                picture: "icon:bookmark_border"
                color: Theme.warningStrong
            }
        }
    }

    UiScroll {
        id: questionScroll
        objectName: "ScrollView_TestScreenQuestion"
        anchors.top: progress.bottom
        anchors.bottom: explanationStrip.top
        width: parent.width
        contentHeight: questionColumn.height + 2 * Theme.spacing

        Column {
            id: questionColumn
            x: Theme.spacing
            y: 8
            width: question.width - 2 * Theme.spacing

            Column {
                objectName: "wrapContentTestScreen"
                width: parent.width
                spacing: 32

                Item {
                    objectName: "BoxTextRequirement"
                    width: parent.width
                    height: requirementText.height + 2 * 30

                    Rectangle {
                        anchors.fill: parent
                        radius: 28
                        color: Qt.rgba(120 / 255, 200 / 255, 35 / 255, 0.09)
                        border.width: 3
                        border.color: Qt.rgba(120 / 255, 200 / 255, 35 / 255, 0.35)
                    }
                    UiLabel {
                        id: requirementText
                        objectName: "TextRequirement"
                        anchors.left: parent.left
                        anchors.leftMargin: 36
                        y: 30
                        width: parent.width - 36 - (translateRequirement.visible ? 130 : 36)
                        font.pixelSize: Theme.fontSmall
                    }
                    UiRoundButton {
                        id: translateRequirement
                        objectName: "buttonTranslateRequirement"
                        anchors.right: parent.right
                        anchors.rightMargin: 16
                        anchors.verticalCenter: parent.verticalCenter
                        width: 96
                        icon: "translate"
                        iconColor: Theme.accentDark
                        visible: false
                    }
                }

                Item {
                    objectName: "BoxTextQuestionItem"
                    width: parent.width
                    height: questionText.height + 2 * 48

                    UiCard { anchors.fill: parent }
                    UiLabel {
                        id: questionText
                        objectName: "TextQuestion"
                        anchors.left: parent.left
                        anchors.leftMargin: 48
                        y: 48
                        width: parent.width - 48 - (translateQuestion.visible ? 136 : 48)
                        font.pixelSize: Theme.fontLarge
                    }
                    UiRoundButton {
                        id: translateQuestion
                        objectName: "buttonTranslateQuestion"
                        anchors.right: parent.right
                        anchors.rightMargin: 20
                        anchors.verticalCenter: parent.verticalCenter
                        width: 96
                        icon: "translate"
                        iconColor: Theme.accentDark
                        visible: false
                    }
                }

                // The options, with a column of translate buttons beside them when those show.
                Item {
                    width: parent.width
                    height: choices.height

                    Column {
                        id: choices
                        objectName: "wrapButtonChoices_TestScreen"
                        anchors.left: parent.left
                        width: parent.width - (optionTranslates.anyShown ? optionTranslates.width + 16 : 0)
                        spacing: 28

                        ChoiceItem { id: choice1; letter: "A"; keyHint: "1" }
                        ChoiceItem { id: choice2; letter: "B"; keyHint: "2" }
                        ChoiceItem { id: choice3; letter: "C"; keyHint: "3" }
                        ChoiceItem { id: choice4; letter: "D"; keyHint: "4" }
                    }
                    Item {
                        id: optionTranslates
                        readonly property bool anyShown: translate1.visible || translate2.visible
                                                         || translate3.visible || translate4.visible
                        anchors.right: parent.right
                        width: 96
                        height: parent.height

                        UiRoundButton {
                            id: translate1
                            objectName: "buttonTranslateOption1"
                            tipBeside: true
                            y: choice1.y + (choice1.height - height) / 2
                            width: 96
                            icon: "translate"
                            iconColor: Theme.accentDark
                            visible: false
                        }
                        UiRoundButton {
                            id: translate2
                            objectName: "buttonTranslateOption2"
                            tipBeside: true
                            y: choice2.y + (choice2.height - height) / 2
                            width: 96
                            icon: "translate"
                            iconColor: Theme.accentDark
                            visible: false
                        }
                        UiRoundButton {
                            id: translate3
                            objectName: "buttonTranslateOption3"
                            tipBeside: true
                            y: choice3.y + (choice3.height - height) / 2
                            width: 96
                            icon: "translate"
                            iconColor: Theme.accentDark
                            visible: false
                        }
                        UiRoundButton {
                            id: translate4
                            objectName: "buttonTranslateOption4"
                            tipBeside: true
                            y: choice4.y + (choice4.height - height) / 2
                            width: 96
                            icon: "translate"
                            iconColor: Theme.accentDark
                            visible: false
                        }
                    }
                }
            }
        }
    }

    // The explanation's shown place is y 0 in this strip above the bottom bar, and the
    // logic parks it at -1000 to hide it. It is drawn mirrored about its shown place, so it
    // rises from behind the bar instead of dropping from mid-screen; the strip clips. While the
    // explanation shows, the strip takes its height from the question above, so the question
    // scrolls and nothing of it lies under the panel.
    Item {
        id: explanationStrip
        anchors.bottom: bottomBar.top
        width: parent.width
        height: explanation.visible && explanation.y > -1000 ? explanation.height + 24 : 0
        clip: true

        UiImage {
            id: explanation
            objectName: "wrapExplanation"
            x: Theme.spacing
            y: -1000
            transform: Translate { y: -2 * explanation.y }
            width: parent.width - 2 * Theme.spacing
            height: Math.max(avatar.height, explanationScroll.height) + 2 * 36
            radius: Theme.radius
            color: Theme.accentSoft

            Rectangle {
                anchors.fill: parent
                radius: parent.radius
                color: "transparent"
                border.width: 3
                border.color: Qt.rgba(0, 0, 0, 0.06)
            }
            UiImage {
                id: avatar
                objectName: "avatarBook"
                anchors.left: parent.left
                anchors.leftMargin: 36
                y: 36
                width: 150; height: 150
                picture: "emoji:😀"
            }
            // A long explanation scrolls within half of the part, leaving the rest to the question.
            UiScroll {
                id: explanationScroll
                anchors.left: avatar.right
                anchors.leftMargin: 32
                anchors.right: parent.right
                anchors.rightMargin: 36
                y: 36
                height: Math.min(explanationText.height, question.height / 2 - 2 * 36)
                contentHeight: explanationText.height

                Column {
                    id: explanationText
                    width: explanationScroll.width
                    spacing: 14

                    UiLabel {
                        objectName: "TextCompliment"
                        width: parent.width - (translateExplanation.visible ? 100 : 0)
                        bold: true
                        color: Theme.text
                        font.pixelSize: Theme.fontLarge
                    }
                    Column {
                        objectName: "wrapTextExplanation"
                        width: parent.width
                        spacing: 6

                        UiLabel {
                            objectName: "txtExplanation_TestScreen"
                            width: parent.width
                            bold: true
                            color: Theme.textMuted
                            font.pixelSize: Theme.fontSmall
                            maximumLineCount: 1
                        }
                        UiLabel {
                            objectName: "TextExplanation"
                            width: parent.width
                            font.pixelSize: Theme.fontSmall
                        }
                    }
                }
            }
            UiRoundButton {
                id: translateExplanation
                objectName: "buttonTranslateExplanation"
                anchors.right: parent.right
                anchors.rightMargin: 16
                y: 16
                width: 96
                icon: "translate"
                iconColor: Theme.text
                visible: false
            }
        }
    }

    Rectangle {
        id: bottomBar
        anchors.bottom: parent.bottom
        width: parent.width
        height: 200
        color: Theme.surface

        Rectangle {
            width: parent.width
            height: 2
            color: Theme.divider
        }
        Row {
            id: sideActions
            anchors.left: parent.left
            anchors.leftMargin: Theme.spacing
            anchors.verticalCenter: parent.verticalCenter
            spacing: 24

            UiPillButton {
                objectName: "buttonPrev"
                width: 260
                outlined: true
                icon: "arrow_back"
                captionObjectName: "txtPrev_TestScreen"
                visible: false
            }
            UiRoundButton {
                objectName: "buttonReport_TestScreen"
                width: 130
                outlined: true
                icon: "flag"
                visible: true
            }
            UiRoundButton {
                objectName: "buttonRequestExplanation_TestScreen"
                width: 130
                outlined: true
                icon: "help_outline"
                visible: false
            }
        }
        UiPillButton {
            objectName: "buttonNext"
            anchors.left: sideActions.width > 0 ? sideActions.right : parent.left
            anchors.leftMargin: Theme.spacing
            anchors.right: parent.right
            anchors.rightMargin: Theme.spacing
            anchors.verticalCenter: parent.verticalCenter
            icon: "arrow_forward"
            iconAfter: true
            captionObjectName: "txtNext_TestScreen"
        }
    }
}
