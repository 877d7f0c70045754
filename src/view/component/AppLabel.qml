import QtQuick
import Kamro

// The one label. It never reads markup, so any name or message is safe in it.
Text {
    textFormat: Text.PlainText
    color: Theme.ink
    font.pixelSize: Theme.textSize
    elide: wrapMode === Text.NoWrap || maximumLineCount < 1000 ? Text.ElideRight : Text.ElideNone
    horizontalAlignment: RTLHelper.isRTL(text) ? Text.AlignRight : Text.AlignLeft
    Accessible.role: Accessible.StaticText
    Accessible.name: text
}
