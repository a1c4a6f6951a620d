pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Shapes

// Chart facet: points, valueTexts, dayTexts, scaleTexts, goal, goalText, label. One point per
// day, each a share from 0 to 1, evenly spaced in reading order (from the right in a mirrored
// layout) over guide lines at 0, 50 and 100 % and a dashed goal line, whose captions sit in the
// strip at the reading end. Each point reads its value above it and its day below the chart
// while the texts fit side by side; past that the latest, the highest and the lowest still read
// theirs, and the days thin out to every few, the first and the last always shown. A single day
// is a bar. A screen reader reads the label, the whole chart in words, and none of its parts.
Item {
    id: root

    property var points: []
    property var valueTexts: []
    property var dayTexts: []
    property var scaleTexts: []
    property real goal: -1
    property string goalText: ""
    property string label: ""
    // The names the first and the last day's captions are found by.
    property alias firstDayObjectName: firstDay.objectName
    property alias lastDayObjectName: lastDay.objectName

    readonly property int count: points.length
    readonly property real dotRadius: 14
    readonly property int maxDots: 31
    readonly property int maxValuesShown: 7
    readonly property real gap: 16
    // The first and the last point stand this far in from the ends of the plot; their texts are
    // kept inside it.
    readonly property real margin: 2 * dotRadius
    // The strip at the reading end that holds the captions of the guides and the goal; a long
    // goal caption wraps in it.
    readonly property real gutter: Math.max(scaleMetrics.advanceWidth, Math.min(goalMetrics.advanceWidth, width / 5)) + gap
    readonly property real plotWidth: width - gutter
    readonly property real plotTop: valueMetrics.height + gap
    readonly property real plotBottom: height - dayMetrics.height - dotRadius - gap
    readonly property real spacing: count < 2 ? 0 : (plotWidth - 2 * margin) / (count - 1)
    readonly property real barWidth: Math.min(140, plotWidth / 4)
    // Every how many days a day is written, so that no two of them touch.
    readonly property int dayStep: spacing > 0 ? Math.max(1, Math.ceil((dayMetrics.advanceWidth + gap) / spacing)) : 1
    readonly property var valueShown: valuesToShow()

    Accessible.role: Accessible.Chart
    Accessible.name: label

    function fromStart(index: int): real {
        return count < 2 ? plotWidth / 2 : margin + index * spacing
    }
    // The left edge of a text of width `w` centred on the point at `index`, kept in the plot.
    function textX(index: int, w: real): real {
        const start = Math.max(0, Math.min(plotWidth - w, fromStart(index) - w / 2))
        return LayoutMirroring.enabled ? width - start - w : start
    }
    function xAt(index: int): real {
        return LayoutMirroring.enabled ? width - fromStart(index) : fromStart(index)
    }
    function yAt(value: real): real {
        return plotTop + (1 - Math.max(0, Math.min(1, value))) * (plotBottom - plotTop)
    }
    function at(texts: var, index: int): string {
        return index >= 0 && index < texts.length ? texts[index] : ""
    }
    // Every point's value while they fit side by side; else the latest, then the highest and
    // the lowest, each at its latest day that does not crowd one already shown.
    function valuesToShow(): var {
        const shown = points.map(() => false)
        if (count <= maxValuesShown && (count < 2 || spacing >= valueMetrics.advanceWidth + gap))
            return shown.map(() => true)
        const highest = Math.max(...points)
        const lowest = Math.min(...points)
        const taken = []
        const take = value => {
            for (let i = count - 1; i >= 0; --i) {
                if (points[i] === value
                        && taken.every(other => Math.abs(other - i) * spacing >= valueMetrics.advanceWidth + gap)) {
                    shown[i] = true
                    taken.push(i)
                    return
                }
            }
        }
        take(points[count - 1])
        take(highest)
        take(lowest)
        return shown
    }
    // Whether the day between the first and the last at `index` is written: every dayStep-th
    // one, clear of the first and the last, which are kept inside the plot and so may stand off
    // their points.
    function dayWritten(index: int): bool {
        const w = dayMetrics.advanceWidth
        const start = fromStart(index) - w / 2
        const firstEnd = Math.max(0, Math.min(plotWidth - w, fromStart(0) - w / 2)) + w
        const lastStart = Math.max(0, Math.min(plotWidth - w, fromStart(count - 1) - w / 2))
        return index % dayStep === 0 && start >= firstEnd + gap && start + w <= lastStart - gap
    }

    TextMetrics {
        id: valueMetrics
        font.family: Theme.fontFamily
        font.pixelSize: Theme.fontCaption
        font.bold: true
        text: root.at(root.scaleTexts, 2)
    }
    TextMetrics {
        id: scaleMetrics
        font.family: Theme.fontFamily
        font.pixelSize: Theme.fontCaption
        text: root.at(root.scaleTexts, 2)
    }
    TextMetrics {
        id: goalMetrics
        font.family: Theme.fontFamily
        font.pixelSize: Theme.fontCaption
        font.bold: true
        text: root.goalText
    }
    TextMetrics {
        id: dayMetrics
        font.family: Theme.fontFamily
        font.pixelSize: Theme.fontCaption
        text: root.dayTexts.reduce((longest, day) => day.length > longest.length ? day : longest, "")
    }

    Repeater {
        model: 3
        Item {
            id: guide
            required property int index
            readonly property real share: index * 0.5
            width: root.width
            y: root.yAt(share)

            Rectangle {
                anchors.left: parent.left
                width: root.plotWidth
                // Thick enough to stay a line once the canvas is scaled down to the window.
                height: 4
                y: -2
                color: Theme.divider
            }
            Text {
                anchors.right: parent.right
                anchors.verticalCenter: parent.top
                // The goal's caption goes first where the two would touch.
                visible: root.goal < 0 || Math.abs(parent.y - goalLine.y) >= (height + goalCaption.height) / 2
                text: root.at(root.scaleTexts, guide.index)
                color: Theme.textMuted
                font.family: Theme.fontFamily
                font.pixelSize: Theme.fontCaption
                Accessible.ignored: true
            }
        }
    }
    Item {
        id: goalLine
        objectName: "lineChartGoal"
        width: root.width
        y: root.yAt(root.goal)
        visible: root.goal >= 0

        Shape {
            anchors.left: parent.left
            width: root.plotWidth
            height: 4
            y: -2
            ShapePath {
                strokeColor: Theme.warningStrong
                strokeWidth: 4
                strokeStyle: ShapePath.DashLine
                dashPattern: [4, 3]
                startX: 0
                startY: 2
                PathLine { x: root.plotWidth; y: 2 }
            }
        }
        Text {
            id: goalCaption
            objectName: "txtChartGoal"
            anchors.right: parent.right
            anchors.verticalCenter: parent.top
            width: Math.min(implicitWidth, root.gutter - root.gap)
            horizontalAlignment: Text.AlignRight
            wrapMode: Text.Wrap
            text: root.goalText
            color: Theme.warningStrong
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontCaption
            font.bold: true
            Accessible.ignored: true
        }
    }

    // A single day.
    Rectangle {
        objectName: "barChartDay"
        visible: root.count === 1
        x: root.xAt(0) - width / 2
        y: root.yAt(root.count === 1 ? root.points[0] : 0)
        width: root.barWidth
        height: Math.max(4, root.plotBottom - y)
        radius: 12
        color: Theme.accent
    }
    Shape {
        anchors.fill: parent
        visible: root.count > 1
        ShapePath {
            strokeColor: Theme.accent
            strokeWidth: 8
            fillColor: "transparent"
            joinStyle: ShapePath.RoundJoin
            capStyle: ShapePath.RoundCap
            PathPolyline {
                path: root.points.map((value, index) => Qt.point(root.xAt(index), root.yAt(value)))
            }
        }
    }
    // A dot per day while the days are few enough to tell apart, and on every point that reads
    // its value; a long history is the line.
    Repeater {
        model: root.count > 1 ? root.count : 0
        Rectangle {
            required property int index
            objectName: "dotChartDay"
            visible: root.count <= root.maxDots || root.valueShown[index] === true
            x: root.xAt(index) - root.dotRadius
            y: root.yAt(root.points[index]) - root.dotRadius
            width: 2 * root.dotRadius
            height: width
            radius: root.dotRadius
            color: Theme.accent
            border.color: Theme.surface
            border.width: 4
        }
    }
    // The values, each on a patch of the card so that the line never runs through one.
    Repeater {
        model: root.count
        Rectangle {
            id: value
            required property int index
            visible: root.valueShown[index] === true
            width: valueText.implicitWidth + 12
            height: valueText.implicitHeight
            x: root.textX(index, width)
            // Above its dot, or above the top of the bar.
            y: root.yAt(root.points[index]) - (root.count === 1 ? root.gap / 2 : root.dotRadius + 4) - height
            radius: 8
            color: Theme.surface

            Text {
                id: valueText
                objectName: "txtChartValue"
                anchors.centerIn: parent
                text: root.at(root.valueTexts, value.index)
                color: Theme.text
                font.family: Theme.fontFamily
                font.pixelSize: Theme.fontCaption
                font.bold: true
                Accessible.ignored: true
            }
        }
    }

    component DayCaption: Text {
        property int day: 0
        x: root.textX(day, width)
        y: root.plotBottom + root.dotRadius + root.gap
        color: Theme.textMuted
        font.family: Theme.fontFamily
        font.pixelSize: Theme.fontCaption
        Accessible.ignored: true
    }
    DayCaption {
        id: firstDay
        text: root.at(root.dayTexts, 0)
    }
    DayCaption {
        id: lastDay
        day: root.count - 1
        text: root.count > 1 ? root.at(root.dayTexts, day) : ""
    }
    // The days between.
    Repeater {
        model: Math.max(0, root.count - 2)
        DayCaption {
            id: between
            required property int modelData
            objectName: "txtChartDay"
            day: modelData + 1
            visible: root.dayWritten(between.day)
            text: root.at(root.dayTexts, between.day)
        }
    }
}
