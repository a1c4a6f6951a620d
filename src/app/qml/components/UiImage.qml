import QtQuick
import QtQuick.Shapes

// Image facet: picture, color, colorRole, fillAmount, imageEnabled.
// A picture is "icon:NAME" (a Material Icons glyph), "emoji:TEXT" or an image URL; without a
// picture the image is a plain shape filled with its colour. fillMethod "radial" draws a ring
// that fills clockwise from the top, "horizontal" a bar that fills from the left (the right in a
// mirrored layout). Icons that point along a line of text turn round in a mirrored layout.
Item {
    id: root

    property string picture: ""
    property color color: "white"
    // The palette role of the colour the logic set: the app gives the image the role's colour
    // when the theme changes.
    property string colorRole: ""
    property real fillAmount: 1
    property bool imageEnabled: true
    property string fillMethod: "none"
    property real radius: 0
    property real ringWidth: 14
    property color trackColor: "transparent"

    readonly property bool isIcon: picture.startsWith("icon:")
    readonly property bool isEmoji: picture.startsWith("emoji:")
    readonly property bool isUrl: picture.length > 0 && !isIcon && !isEmoji
    readonly property bool turned: LayoutMirroring.enabled && isIcon
        && /^(arrow_back|arrow_forward|chevron_left|chevron_right|toggle_on|toggle_off|send)$/
           .test(picture.substring(5))

    // Only the parts the picture needs are made: its face (a plain shape, a glyph, an emoji or an
    // image) and, for "radial", the ring.
    Loader {
        anchors.fill: parent
        visible: root.imageEnabled
        sourceComponent: root.isIcon ? icon : root.isEmoji ? emoji : root.isUrl ? image
                         : root.fillMethod !== "radial" ? plain : null
    }
    Loader {
        anchors.fill: parent
        visible: root.imageEnabled
        active: root.fillMethod === "radial"
        sourceComponent: ring
    }

    // Qt 6.4's Loader cannot make components bound to their file, so the parts reach the image
    // by its id, which qmllint cannot follow.
    // qmllint disable unqualified
    Component {
        id: plain
        Item {
            Rectangle {
                anchors.left: parent.left
                width: root.fillMethod === "horizontal" ? parent.width * Math.max(0, Math.min(1, root.fillAmount)) : parent.width
                height: parent.height
                radius: root.radius
                color: root.color
            }
        }
    }
    Component {
        id: icon
        Text {
            // A glyph's name is no word to read: the control it sits on is named instead.
            Accessible.ignored: true
            text: root.picture.substring(5)
            font.family: Theme.iconFamily
            font.pixelSize: Math.min(root.width, root.height)
            color: root.color
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            transform: Scale { origin.x: width / 2; xScale: root.turned ? -1 : 1 }
        }
    }
    Component {
        id: emoji
        Text {
            Accessible.ignored: true
            text: root.picture.substring(6)
            font.family: Theme.emojiFamily
            font.pixelSize: Math.min(root.width, root.height) * 0.8
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }
    }
    Component {
        id: image
        Image {
            // Decided from the picture itself, so a pseudo-URL is never fetched in passing.
            source: root.isUrl ? root.picture : ""
            fillMode: Image.PreserveAspectFit
            asynchronous: true
        }
    }
    Component {
        id: ring
        Shape {
            ShapePath {
                strokeColor: root.trackColor
                strokeWidth: root.ringWidth
                fillColor: "transparent"
                PathAngleArc {
                    centerX: root.width / 2; centerY: root.height / 2
                    radiusX: root.width / 2 - root.ringWidth / 2; radiusY: radiusX
                    startAngle: -90; sweepAngle: 360
                }
            }
            ShapePath {
                strokeColor: root.color
                strokeWidth: root.ringWidth
                fillColor: "transparent"
                capStyle: ShapePath.RoundCap
                PathAngleArc {
                    centerX: root.width / 2; centerY: root.height / 2
                    radiusX: root.width / 2 - root.ringWidth / 2; radiusY: radiusX
                    startAngle: -90; sweepAngle: 360 * Math.max(0, Math.min(1, root.fillAmount))
                }
            }
        }
    }
    // qmllint enable unqualified
}
