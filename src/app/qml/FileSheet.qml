pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Practice.Components

// The skin's own sheet for saving or opening a file, in the app's look and language: the folder
// it shows with a way up, its folders and the files of the kind asked for (each name on its own
// line, its date below it), a name field when saving, and the answers. The app sets what it
// asks and the texts (the answers' captions by name); it lists each folder the learner opens
// into `entries`.
UiPopup {
    id: root

    property string title
    // 0: open a file, 2: save one.
    property int fileMode: 0
    property var nameFilters: []
    property url currentFolder
    property string defaultSuffix
    property url selectedFile
    property string fileNameLabel
    property string upLabel
    property string emptyText
    property string replaceText
    // The folder's folders, then its files: {name, folder, detail}.
    property var entries: []
    property string fileName
    property string chosenFile

    readonly property bool saving: fileMode === 2
    readonly property string folderUrl: String(currentFolder)
    readonly property string folderPath: decodeURIComponent(folderUrl.replace(/^file:\/\//, ""))
    readonly property string nameToSave: {
        const name = fileName.trim()
        if (name.length === 0 || defaultSuffix.length === 0 || name.indexOf(".") > 0)
            return name
        return name + "." + defaultSuffix
    }
    readonly property bool nameTaken: saving && entries.some(e => !e.folder && e.name === nameToSave)
    readonly property bool answerable: saving ? nameToSave.length > 0 && nameToSave.indexOf("/") < 0
                                              : chosenFile.length > 0

    signal accepted()
    signal rejected()

    function open() {
        chosenFile = ""
        visible = true
    }
    function close() {
        visible = false
    }
    function accept() {
        if (!answerable)
            return
        const name = saving ? nameToSave : chosenFile
        selectedFile = Qt.resolvedUrl(folderUrl.replace(/\/?$/, "/") + encodeURIComponent(name))
        close()
        accepted()
    }
    function reject() {
        close()
        rejected()
    }
    function enter(name: string) {
        chosenFile = ""
        currentFolder = Qt.resolvedUrl(folderUrl.replace(/\/?$/, "/") + encodeURIComponent(name))
    }
    function up() {
        const folder = folderUrl.replace(/\/$/, "")
        const cut = folder.lastIndexOf("/")
        if (cut > "file://".length)
            currentFolder = Qt.resolvedUrl(folder.substring(0, cut))
        else
            currentFolder = Qt.resolvedUrl("file:///")
        chosenFile = ""
    }

    Rectangle { anchors.fill: parent; color: Theme.scrim }

    UiCard {
        id: sheet
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 40
        width: parent.width - 2 * 40
        height: parent.height - 220
        radius: 48
        border.width: 0

        UiLabel {
            id: heading
            objectName: "txtTitle_FileSheet"
            x: 64
            y: 56
            width: parent.width - 2 * 64
            text: root.title
            bold: true
            font.pixelSize: Theme.fontLarge
        }
        Row {
            id: folderRow
            x: 40
            anchors.top: heading.bottom
            anchors.topMargin: 24
            width: parent.width - 2 * 40
            spacing: 16

            UiIconButton {
                objectName: "buttonUp_FileSheet"
                icon: "arrow_upward"
                iconColor: Theme.text
                pressedTint: Theme.pressedTint
                label: root.upLabel
                interactable: root.folderPath !== "/"
                onTapped: root.up()
            }
            UiLabel {
                objectName: "txtFolder_FileSheet"
                anchors.verticalCenter: parent.verticalCenter
                width: folderRow.width - 130 - folderRow.spacing
                text: root.folderPath
                color: Theme.textMuted
                font.pixelSize: Theme.fontSmall
                elide: Text.ElideMiddle
                wrapMode: Text.NoWrap
            }
        }
        Rectangle {
            id: topRule
            anchors.top: folderRow.bottom
            anchors.topMargin: 16
            width: parent.width
            height: 3
            color: Theme.divider
        }
        ListView {
            id: list
            objectName: "listEntries_FileSheet"
            anchors.top: topRule.bottom
            anchors.bottom: bottomRule.top
            width: parent.width
            clip: true
            model: root.entries
            boundsBehavior: Flickable.StopAtBounds
            ScrollBar.vertical: ScrollBar { }

            delegate: UiButton {
                id: entry
                required property var modelData
                required property int index
                objectName: "entry_FileSheet"
                width: list.width
                height: Math.max(150, lines.height + 48)
                label: modelData.name
                face: lines

                Rectangle {
                    anchors.fill: parent
                    color: !entry.modelData.folder && entry.modelData.name === root.chosenFile
                           ? Theme.accentSoft : "transparent"
                }
                UiImage {
                    id: kind
                    x: 56
                    anchors.verticalCenter: parent.verticalCenter
                    width: 64
                    height: 64
                    picture: entry.modelData.folder ? "icon:folder" : "icon:description"
                    color: entry.modelData.folder ? Theme.warning : Theme.accent
                }
                Column {
                    id: lines
                    anchors.left: kind.right
                    anchors.leftMargin: 36
                    anchors.right: parent.right
                    anchors.rightMargin: 56
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 6

                    UiLabel {
                        width: parent.width
                        text: entry.modelData.name
                        font.pixelSize: Theme.fontBody
                        wrapMode: Text.WrapAnywhere
                    }
                    UiLabel {
                        width: parent.width
                        visible: text.length > 0
                        text: entry.modelData.detail
                        color: Theme.textMuted
                        font.pixelSize: Theme.fontSmall
                    }
                }
                onTapped: {
                    if (entry.modelData.folder) {
                        root.enter(entry.modelData.name)
                    } else if (root.saving) {
                        root.fileName = entry.modelData.name
                    } else {
                        root.chosenFile = entry.modelData.name
                    }
                }
            }
        }
        UiLabel {
            objectName: "txtEmpty_FileSheet"
            anchors.centerIn: list
            width: list.width - 2 * 64
            horizontalAlignment: Text.AlignHCenter
            visible: root.entries.length === 0
            text: root.emptyText
            color: Theme.textMuted
            font.pixelSize: Theme.fontBody
        }
        Rectangle {
            id: bottomRule
            anchors.bottom: answers.top
            anchors.bottomMargin: 32
            width: parent.width
            height: 3
            color: Theme.divider
        }
        Column {
            id: answers
            x: 64
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 56
            width: parent.width - 2 * 64
            spacing: 24

            UiInput {
                objectName: "inputFileName_FileSheet"
                width: parent.width
                visible: root.saving
                rightPadding: 48
                label: root.fileNameLabel
                text: root.fileName
                onTextChanged: root.fileName = text
                onAccepted: root.accept()
            }
            UiLabel {
                objectName: "txtReplaces_FileSheet"
                width: parent.width
                visible: root.nameTaken
                text: root.replaceText
                color: Theme.warningStrong
                font.pixelSize: Theme.fontSmall
            }
            Row {
                id: buttons
                width: parent.width
                spacing: 28

                UiPillButton {
                    objectName: "buttonCancel_FileSheet"
                    width: (buttons.width - buttons.spacing) / 2
                    outlined: true
                    captionObjectName: "txtCancel_FileSheet"
                    onTapped: root.reject()
                }
                UiPillButton {
                    objectName: "buttonAccept_FileSheet"
                    width: (buttons.width - buttons.spacing) / 2
                    interactable: root.answerable
                    captionObjectName: "txtAccept_FileSheet"
                    onTapped: root.accept()
                }
            }
        }
    }
}
