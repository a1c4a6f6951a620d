import QtQuick
import Practice.Components
import Practice.Items

// One kept question read back: the question, its options with the right one marked, and the
// explanation below them; the bottom bar pages through the favorites. Nothing is answered here.
UiScreen {
    id: root

    component TranslateButton: UiRoundButton {
        width: 96
        icon: "translate"
        iconColor: Theme.accentDark
        visible: false
    }

    UiImage {
        objectName: "bodyViewport_ViewFavoritesScreen"
        anchors.fill: parent
        color: Theme.surface
    }
    Rectangle {
        objectName: "bodyBackground_ViewFavoritesScreen"
        anchors.fill: parent
        color: Qt.rgba(0, 0, 0, 0.04)
        visible: false
    }

    // ---- Where the question stands --------------------------------------------------------
    Item {
        id: topRow
        width: parent.width
        height: Math.max(170, path.implicitHeight + 40)

        UiLabel {
            id: countNumber
            objectName: "TextCountNumber_ViewFavorites"
            anchors.left: parent.left
            anchors.leftMargin: Theme.spacing
            anchors.verticalCenter: parent.verticalCenter
            bold: true
            font.pixelSize: Theme.fontLarge
            wrapMode: Text.NoWrap
        }
        UiLabel {
            id: path
            objectName: "TextPathExercise"
            anchors.left: countNumber.right
            anchors.leftMargin: 32
            anchors.right: actions.left
            anchors.rightMargin: 16
            anchors.verticalCenter: parent.verticalCenter
            color: Theme.textMuted
            font.pixelSize: Theme.fontSmall
            maximumLineCount: Theme.textScale > 1.2 ? 3 : 2
        }
        Row {
            id: actions
            anchors.right: parent.right
            anchors.rightMargin: 20
            anchors.verticalCenter: parent.verticalCenter
            spacing: 8

            UiRoundButton {
                objectName: "buttonReport_ViewFavorites"
                anchors.verticalCenter: parent.verticalCenter
                width: 116
                icon: "flag"
                iconSize: 64
                visible: true
            }
            UiButton {
                objectName: "buttonBookmark_ViewFavorites"
                width: 116; height: 116
                radius: 58

                UiImage {
                    objectName: "buttonBookmarkIcon_ViewFavorites"
                    anchors.centerIn: parent
                    width: 76; height: 76
                    picture: "icon:bookmark"
                    color: Theme.warningStrong
                }
            }
        }
        Rectangle {
            anchors.bottom: parent.bottom
            width: parent.width
            height: 2
            color: Theme.divider
        }
    }

    // ---- The question ---------------------------------------------------------------------
    UiScroll {
        anchors.top: topRow.bottom
        anchors.bottom: bottomBar.top
        width: parent.width
        contentHeight: questionColumn.y + questionColumn.height + 2 * Theme.spacing

        Column {
            id: questionColumn
            x: Theme.spacing
            y: Theme.spacing
            width: root.width - 2 * Theme.spacing
            spacing: 32

            Item {
                objectName: "BoxTextRequirement_ViewFavorites"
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
                    objectName: "TextRequirement_ViewFavorites"
                    anchors.left: parent.left
                    anchors.leftMargin: 36
                    y: 30
                    width: parent.width - 36 - (translateRequirement.visible ? 130 : 36)
                    font.pixelSize: Theme.fontSmall
                }
                TranslateButton {
                    id: translateRequirement
                    objectName: "buttonTranslateRequirement_ViewFavorites"
                    anchors.right: parent.right
                    anchors.rightMargin: 16
                    anchors.verticalCenter: parent.verticalCenter
                }
            }

            Item {
                objectName: "BoxTextQuestionItem_ViewFavorites"
                width: parent.width
                height: questionText.height + 2 * 48

                UiCard { anchors.fill: parent }
                UiLabel {
                    id: questionText
                    objectName: "TextQuestion_ViewFavorites"
                    anchors.left: parent.left
                    anchors.leftMargin: 48
                    y: 48
                    width: parent.width - 48 - (translateQuestion.visible ? 136 : 48)
                    font.pixelSize: Theme.fontLarge
                }
                TranslateButton {
                    id: translateQuestion
                    objectName: "buttonTranslateQuestion_ViewFavorites"
                    anchors.right: parent.right
                    anchors.rightMargin: 20
                    anchors.verticalCenter: parent.verticalCenter
                }
            }

            // The options, with a column of translate buttons beside them when those show. The
            // logic takes the options as the list's children in order, so it holds nothing else.
            Item {
                width: parent.width
                height: choices.height

                Column {
                    id: choices
                    objectName: "wrapButtonChoices_ViewFavorites"
                    anchors.left: parent.left
                    width: parent.width - (optionTranslates.anyShown ? optionTranslates.width + 16 : 0)
                    spacing: 28

                    ChoiceItem { id: choice1; letter: "A" }
                    ChoiceItem { id: choice2; letter: "B" }
                    ChoiceItem { id: choice3; letter: "C" }
                    ChoiceItem { id: choice4; letter: "D" }
                }
                Item {
                    id: optionTranslates
                    readonly property bool anyShown: translate1.visible || translate2.visible
                                                     || translate3.visible || translate4.visible
                    anchors.right: parent.right
                    width: 96
                    height: parent.height

                    TranslateButton {
                        id: translate1
                        objectName: "buttonTranslateOption1_ViewFavorites"
                        tipBeside: true
                        y: choice1.y + (choice1.height - height) / 2
                    }
                    TranslateButton {
                        id: translate2
                        objectName: "buttonTranslateOption2_ViewFavorites"
                        tipBeside: true
                        y: choice2.y + (choice2.height - height) / 2
                    }
                    TranslateButton {
                        id: translate3
                        objectName: "buttonTranslateOption3_ViewFavorites"
                        tipBeside: true
                        y: choice3.y + (choice3.height - height) / 2
                    }
                    TranslateButton {
                        id: translate4
                        objectName: "buttonTranslateOption4_ViewFavorites"
                        tipBeside: true
                        y: choice4.y + (choice4.height - height) / 2
                    }
                }
            }

            // A question without an explanation hides the parts; the column then closes up.
            Column {
                objectName: "wrapExplanation_ViewFavorites"
                width: parent.width
                spacing: 20

                Row {
                    anchors.left: parent.left
                    spacing: 16

                    UiImage {
                        objectName: "iconExplanation"
                        anchors.verticalCenter: parent.verticalCenter
                        width: 60; height: 60
                        picture: "icon:lightbulb"
                        color: Theme.warningStrong
                    }
                    Item {
                        objectName: "textExplanationTitle"
                        anchors.verticalCenter: parent.verticalCenter
                        width: explanationTitle.implicitWidth
                        height: explanationTitle.implicitHeight

                        UiLabel {
                            id: explanationTitle
                            objectName: "TextExplanationTitle_ViewFavorites"
                            bold: true
                            color: Theme.accentDark
                            font.pixelSize: Theme.fontSmall
                            font.letterSpacing: LayoutMirroring.enabled ? 0 : 3 // spacing would break up a joined script
                            wrapMode: Text.NoWrap
                        }
                    }
                }

                Item {
                    objectName: "explanation_ViewFavorites"
                    width: parent.width
                    height: explanationText.height + 2 * 40

                    Rectangle {
                        anchors.fill: parent
                        radius: Theme.radius
                        color: Theme.accentSoft
                        border.width: 3
                        border.color: Qt.rgba(0, 0, 0, 0.06)
                    }
                    UiLabel {
                        id: explanationText
                        objectName: "TextExplanation_ViewFavorites"
                        anchors.left: parent.left
                        anchors.leftMargin: 44
                        y: 40
                        width: parent.width - 44 - (translateExplanation.visible ? 130 : 44)
                        font.pixelSize: Theme.fontBody
                    }
                    TranslateButton {
                        id: translateExplanation
                        objectName: "buttonTranslateExplanation_ViewFavorites"
                        anchors.right: parent.right
                        anchors.rightMargin: 16
                        y: 16
                        iconColor: Theme.text
                    }
                }
            }
        }
    }

    // ---- Paging ---------------------------------------------------------------------------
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
        UiPillButton {
            objectName: "buttonPrev_ViewFavorites"
            anchors.left: parent.left
            anchors.leftMargin: Theme.spacing
            anchors.verticalCenter: parent.verticalCenter
            width: (parent.width - 3 * Theme.spacing) / 2
            outlined: true
            icon: "chevron_left"
            captionObjectName: "txtPrev_ViewFavorites"
        }
        UiPillButton {
            objectName: "buttonNext_ViewFavorites"
            anchors.right: parent.right
            anchors.rightMargin: Theme.spacing
            anchors.verticalCenter: parent.verticalCenter
            width: (parent.width - 3 * Theme.spacing) / 2
            icon: "chevron_right"
            iconAfter: true
            captionObjectName: "txtNext_ViewFavorites"
        }
    }
}
