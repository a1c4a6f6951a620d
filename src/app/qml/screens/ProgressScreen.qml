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
                height: 720

                UiCard { anchors.fill: parent }
                UiLabel {
                    id: chartTitle
                    objectName: "txtChartTitle"
                    x: 48
                    y: 40
                    width: parent.width - 96
                    bold: true
                    font.pixelSize: Theme.fontLarge
                    maximumLineCount: 1
                }
                UiChart {
                    id: chart
                    objectName: "chartScores"
                    x: 48
                    anchors.top: chartTitle.bottom
                    anchors.topMargin: 40
                    width: parent.width - 96
                    height: 440
                }
                UiLabel {
                    objectName: "txtChartFirstDay"
                    anchors.left: chart.left
                    anchors.top: chart.bottom
                    anchors.topMargin: 20
                    color: Theme.textMuted
                    font.pixelSize: Theme.fontCaption
                    wrapMode: Text.NoWrap
                }
                UiLabel {
                    objectName: "txtChartLastDay"
                    anchors.right: chart.right
                    anchors.top: chart.bottom
                    anchors.topMargin: 20
                    color: Theme.textMuted
                    font.pixelSize: Theme.fontCaption
                    wrapMode: Text.NoWrap
                }
                // Before the first finished test, in place of the chart.
                UiLabel {
                    objectName: "txtChartEmpty"
                    anchors.centerIn: chart
                    width: chart.width - 80
                    horizontalAlignment: Text.AlignHCenter
                    color: Theme.textMuted
                    visible: false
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
