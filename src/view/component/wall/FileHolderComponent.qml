import QtQuick
import Kamro

// The file or the link of a card. The wall brings its holder; this names the file meanwhile.
WhiteUpGreyDownStateButtonSkin {
    property WallMessageVO card

    objectName: "openFile"
    text: card?.meadiaName ?? ""
    iconSource: Icons.file
}
