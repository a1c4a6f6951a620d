import QtQuick
import "../components"

UiPopup {
    Column { objectName: "wrapButtonTheory" }
    Column { objectName: "wrapButtonTheorySearch" }
    UiTemplate { objectName: "templateItemTheory"; component: Component { Item { } } }
}
