import QtQuick
import "../components"

UiPopup {
    Item {
        visible: false
        UiLabel { objectName: "txtRate" }
        UiLabel { objectName: "txtLater" }
        UiLabel { objectName: "txtNever" }
        UiLabel { objectName: "txtRateTitle" }
        UiLabel { objectName: "txtRateContent" }
    }
}
