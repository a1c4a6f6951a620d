pragma ComponentBehavior: Bound
import QtQuick
import Practice.Components
import Practice.Items

// The running test: one question at a time with its options and, once answered, the
// explanation sliding in above the bottom bar; after the last question the result page.
UiScreen {
    id: root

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

    UiImage {
        objectName: "bodyViewport"
        anchors.fill: parent
        color: "white"
    }
    Rectangle {
        objectName: "bodyBackground"
        anchors.fill: parent
        color: Qt.rgba(0, 0, 0, 0.04)
        visible: false
    }

    // ---- The question ---------------------------------------------------------------------
    Item {
        id: question
        objectName: "bodyTestScreen"
        anchors.fill: parent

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
                objectName: "TextCountNumber"
                x: Theme.spacing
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
                    color: Theme.warning
                }
            }
        }

        UiScroll {
            id: questionScroll
            anchors.top: progress.bottom
            anchors.bottom: bottomBar.top
            width: parent.width
            contentHeight: questionColumn.height + 2 * Theme.spacing

            Column {
                id: questionColumn
                x: Theme.spacing
                y: 8
                width: root.width - 2 * Theme.spacing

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
                            x: 36
                            y: 30
                            width: parent.width - x - (translateRequirement.visible ? 130 : 36)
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
                            x: 48
                            y: 48
                            width: parent.width - x - (translateQuestion.visible ? 136 : 48)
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

                            UiRoundButton {
                                id: translate1
                                objectName: "buttonTranslateOption1"
                                y: choice1.y + (choice1.height - height) / 2
                                width: 96
                                icon: "translate"
                                iconColor: Theme.accentDark
                                visible: false
                            }
                            UiRoundButton {
                                id: translate2
                                objectName: "buttonTranslateOption2"
                                y: choice2.y + (choice2.height - height) / 2
                                width: 96
                                icon: "translate"
                                iconColor: Theme.accentDark
                                visible: false
                            }
                            UiRoundButton {
                                id: translate3
                                objectName: "buttonTranslateOption3"
                                y: choice3.y + (choice3.height - height) / 2
                                width: 96
                                icon: "translate"
                                iconColor: Theme.accentDark
                                visible: false
                            }
                            UiRoundButton {
                                id: translate4
                                objectName: "buttonTranslateOption4"
                                y: choice4.y + (choice4.height - height) / 2
                                width: 96
                                icon: "translate"
                                iconColor: Theme.accentDark
                                visible: false
                            }
                        }
                    }

                    // Room to scroll the options clear of the explanation when it shows.
                    UiSpacer {
                        objectName: "wrapSpacing"
                        width: parent.width
                    }
                }
            }
        }

        // The explanation's shown place is y 0 in this strip above the bottom bar, and the
        // logic parks it at -1000 to hide it. It is drawn mirrored about its shown place, so it
        // rises from behind the bar instead of dropping from mid-screen; the strip clips.
        Item {
            anchors.bottom: bottomBar.top
            width: parent.width
            height: explanation.height + 24
            clip: true

            UiImage {
                id: explanation
                objectName: "wrapExplanation"
                x: Theme.spacing
                y: -1000
                transform: Translate { y: -2 * explanation.y }
                width: parent.width - 2 * Theme.spacing
                height: Math.max(avatar.height, explanationText.height) + 2 * 36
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
                    x: 36
                    y: 36
                    width: 150; height: 150
                    picture: "emoji:😀"
                }
                Column {
                    id: explanationText
                    anchors.left: avatar.right
                    anchors.leftMargin: 32
                    anchors.right: parent.right
                    anchors.rightMargin: 36
                    y: 36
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
                x: Theme.spacing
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

    // ---- The result -----------------------------------------------------------------------
    Item {
        objectName: "bodyResultScreen"
        anchors.fill: parent
        visible: false

        UiScroll {
            id: resultScroll
            objectName: "ScrollView_ResultScreenQuestion"
            anchors.fill: parent
            // Below the last row, room for the bottom bar.
            contentHeight: resultColumn.height + 2 * Theme.spacing + resultBarHolder.height

            Column {
                id: resultColumn
                x: Theme.spacing
                y: Theme.spacing
                width: root.width - 2 * Theme.spacing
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
                                        x: modelData.x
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

        // The bar's shown place is y 0 here and the logic lifts it to -350 to hide it. Drawn
        // mirrored about that place, it drops out of sight below the screen's edge instead.
        Item {
            id: resultBarHolder
            // A hair past the screen's edge, so no row peeps out under the bar when scaled.
            anchors.bottom: parent.bottom
            anchors.bottomMargin: -4
            width: parent.width
            height: 304
            clip: true

            Item {
                id: resultBar
                objectName: "bottomBar_Result"
                width: parent.width
                height: parent.height
                visible: false
                transform: Translate { y: -2 * resultBar.y }

                Rectangle {
                    width: parent.width
                    height: 28
                    gradient: Gradient {
                        GradientStop { position: 0; color: Qt.rgba(0, 0, 0, 0) }
                        GradientStop { position: 1; color: Qt.rgba(0, 0, 0, 0.07) }
                    }
                }
                Rectangle {
                    y: 28
                    width: parent.width
                    height: parent.height - y
                    color: Theme.surface

                    // Taps on the bar stay off the rows behind it.
                    MouseArea { anchors.fill: parent }

                    Row {
                        id: resultActions
                        x: Theme.spacing
                        anchors.verticalCenter: parent.verticalCenter
                        width: parent.width - 2 * Theme.spacing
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
}
