pragma ComponentBehavior: Bound
import QtQuick
import Practice.Components
import Practice.Items

// How far the learner is: the scores of the tests by day, then each level's exercises
// mastered, seen and not yet seen.
UiScreen {
    id: root

    UiScroll {
        id: progressScroll
        objectName: "ListScrollView_Progress"
        anchors.fill: parent
        contentHeight: content.height + 2 * Theme.spacing

        Column {
            id: content
            x: Theme.spacing
            y: Theme.spacing
            width: root.width - 2 * Theme.spacing
            spacing: Theme.spacing

            Item {
                width: parent.width
                height: chartContent.height + 2 * 40

                UiCard { anchors.fill: parent }
                Column {
                    id: chartContent
                    x: 48
                    y: 40
                    width: parent.width - 96
                    spacing: 20

                    UiLabel {
                        id: chartTitle
                        objectName: "txtChartTitle"
                        width: parent.width
                        bold: true
                        font.pixelSize: Theme.fontLarge
                    }
                    // The last seven days' share of right answers beside the goal.
                    UiLabel {
                        objectName: "txtChartWeek"
                        width: parent.width
                        color: Theme.textMuted
                        font.pixelSize: Theme.fontSmall
                    }
                    Item {
                        width: parent.width
                        // Taller with larger text, so that the plot keeps its room.
                        height: 400 + 120 * Theme.textScale

                        UiChart {
                            id: chart
                            objectName: "chartScores"
                            anchors.fill: parent
                            anchors.topMargin: 20
                            firstDayObjectName: "txtChartFirstDay"
                            lastDayObjectName: "txtChartLastDay"
                        }
                        // Before the first finished test, in place of the chart.
                        UiLabel {
                            objectName: "txtChartEmpty"
                            anchors.centerIn: parent
                            width: parent.width - 80
                            horizontalAlignment: Text.AlignHCenter
                            color: Theme.textMuted
                            visible: false
                        }
                    }
                }
            }

            UiLabel {
                objectName: "txtLevelsTitle"
                x: 12
                width: parent.width - 24
                bold: true
                color: Theme.accentDark
                font.pixelSize: Theme.fontSmall
                font.capitalization: Font.AllUppercase
                font.letterSpacing: LayoutMirroring.enabled ? 0 : 3 // spacing would break up a joined script
            }
            UiList {
                objectName: "wrapProgressLevels"
                width: parent.width
                spacing: Theme.spacing
                scroller: progressScroll
                component: Component { LevelProgressItem { } }
            }
        }
    }
}
