import QtQuick
import "../components"

UiPopup {

}
