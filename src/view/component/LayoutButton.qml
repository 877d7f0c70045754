import QtQuick
import Kamro

// An icon button of a toolbar, which leaves no gap while it is hidden.
SimpleIconButtonSkin {
    property bool hidden: false

    visible: !hidden
}
