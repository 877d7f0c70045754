import QtQuick
import Kamro

// Unfolds the rest of a long card.
LinkButtonSkin {
    iconSource: WallAssets.SHOW_MORE_BUTTON_SEPARATOR_ICON
    spacing: 4
}
