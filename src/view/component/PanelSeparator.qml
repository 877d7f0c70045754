import QtQuick
import Kamro

// The hairline of a dark side panel.
Separator {
    color: StyleConst.SPACES_SEPARATOR_COLOR
    opacity: StyleConst.SPACES_SEPARATOR_ALPHA
}
