import QtQuick
import Kamro

// A picture that can be cut to a circle. A room's `imageSource` says all that it needs.
Picture {
    property MaskedSource maskedSource
    property bool isMasked: maskedSource?.isMasked ?? false

    source: maskedSource?.source ?? ""
    defaultSource: maskedSource?.defaultSource ?? ""
    radius: isMasked ? Math.min(width, height) / 2 : 0
}
