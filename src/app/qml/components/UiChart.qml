pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Shapes

// Chart facet: points. A line through one point per day, each a share from 0 to 1, evenly
// spaced in reading order (from the right in a mirrored layout) over guide lines at 0, 50 and
// 100 %; one point is a lone dot.
Item {
    id: root

    property var points: []
    readonly property real dotRadius: 14
    readonly property int maxDots: 31
    // The strip at the reading end that holds the guide lines' shares.
    readonly property real gutter: 120

    function xAt(index: int): real {
        const span = width - gutter - 2 * dotRadius
        const fromStart = points.length < 2 ? dotRadius + span / 2
                                            : dotRadius + index * span / (points.length - 1)
        return LayoutMirroring.enabled ? width - fromStart : fromStart
    }
    function yAt(value: real): real {
        return dotRadius + (1 - Math.max(0, Math.min(1, value))) * (height - 2 * dotRadius)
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
                width: parent.width - root.gutter
                // Thick enough to stay a line once the canvas is scaled down to the window.
                height: 4
                y: -2
                color: Theme.divider
            }
            Text {
                anchors.right: parent.right
                anchors.verticalCenter: parent.top
                text: Math.round(guide.share * 100) + " %"
                color: Theme.textMuted
                font.family: Theme.fontFamily
                font.pixelSize: Theme.fontCaption
            }
        }
    }
    Shape {
        anchors.fill: parent
        visible: root.points.length > 1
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
    // A dot per day while the days are few enough to tell apart; a long history is the line.
    Repeater {
        model: root.points.length <= root.maxDots ? root.points.length : 0
        Rectangle {
            required property int index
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
}
