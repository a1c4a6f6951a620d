import QtQuick
import "../components"

UiPopup {
    UiLabel { objectName: "txtTranslate_TranslatePopup"; visible: false }
}
