import QtQuick
import Kamro

// Changes the text of a comment.
EditCommentBaseView {
    title: Texts.get("EditCommentView.textTitle")
}
