import QtQuick
import Practice.Components

// A full-screen page with an HTML text, a title and a close button.
UiPopup {
    Rectangle { anchors.fill: parent; color: Theme.surface }

    Rectangle {
        id: bar
        width: parent.width
        height: Theme.headerHeight
        color: Theme.header

        UiLabel {
            objectName: "txtTitle_InAppBrowser"
            anchors.left: parent.left
            anchors.leftMargin: 48
            anchors.right: close.left
            anchors.rightMargin: 24
            anchors.verticalCenter: parent.verticalCenter
            height: parent.height - 24
            verticalAlignment: Text.AlignVCenter
            color: Theme.textOnAccent
            bold: true
            font.pixelSize: Theme.fontLarge
            // A long title takes a second line, then a smaller size, before it is cut.
            fontSizeMode: Text.Fit
            minimumPixelSize: Theme.fontSmall
            maximumLineCount: 2
        }
        UiButton {
            id: close
            objectName: "buttonClose_InAppBrowser"
            anchors.right: parent.right
            anchors.rightMargin: 32
            anchors.verticalCenter: parent.verticalCenter
            width: closeRow.width + 72
            height: 110
            radius: 55
            pressedTint: Qt.rgba(0, 0, 0, 0.08)

            Rectangle {
                anchors.fill: parent
                radius: height / 2
                color: Theme.surface
            }
            Row {
                id: closeRow
                anchors.centerIn: parent
                spacing: 12
                UiImage { width: 56; height: 56; picture: "icon:close"; color: Theme.accent; anchors.verticalCenter: parent.verticalCenter }
                UiLabel {
                    objectName: "txtClose_InAppBrowser"
                    anchors.verticalCenter: parent.verticalCenter
                    color: Theme.accent
                    bold: true
                    font.pixelSize: Theme.fontSmall
                    wrapMode: Text.NoWrap
                }
            }
        }
    }

    UiScroll {
        objectName: "scroll_InAppBrowser"
        anchors.top: bar.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        contentHeight: pageColumn.height + 160

        Column {
            id: pageColumn
            x: 64
            y: 64
            width: parent.width - 128
            spacing: 64

            Text {
                id: page
                objectName: "txtPage_InAppBrowser"
                width: parent.width
                textFormat: Text.RichText
                wrapMode: Text.Wrap
                color: Theme.text
                font.family: Theme.fontFamily
                font.pixelSize: Theme.fontBody

                // Rich text asks its item for every picture and style sheet a page names. A page
                // shows only what it carries itself (data: URLs): nothing is fetched from a server
                // or read from a file, so a course cannot reach the network or the disk. The empty
                // answer stands for a resource that is not there.
                function loadResource(type: int, name: url): var {
                    return String(name).startsWith("data:") ? undefined : ""
                }
            }

            // What the page leads to, when it leads somewhere.
            UiPillButton {
                objectName: "buttonAction_InAppBrowser"
                width: parent.width
                height: 140
                visible: false
                icon: "play_arrow"
                captionObjectName: "txtAction_InAppBrowser"
                fitCaption: true
            }
        }
    }
}
