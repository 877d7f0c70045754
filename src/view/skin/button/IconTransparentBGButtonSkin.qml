import QtQuick
import Kamro

// An icon button that always looks the same, such as the play mark over a video.
SimpleTransparentIconButtonSkin {
    opacity: 1
}
