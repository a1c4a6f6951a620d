import QtQuick
import "../components"

UiScreen { }
