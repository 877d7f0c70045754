/*
 * Finds QML files among the embedded resources and passes commit and hide requests to the input
 * method.
 */
#include "view/UIUtil.h"

#include <QDirIterator>
#include <QGuiApplication>
#include <QInputMethod>

QUrl UIUtil::urlOf(const QString &typeName)
{
    QDirIterator files(":/qt/qml/Kamro", {typeName + ".qml"}, QDir::Files, QDirIterator::Subdirectories);
    // The iterator's path starts with ":/", so "qrc" completes the URL.
    return QUrl(files.hasNext() ? "qrc" + files.next() : "qrc:/" + typeName + ".qml");
}

#include "moc_UIUtil.cpp"

void UIUtil::commitWord()
{
    QGuiApplication::inputMethod()->commit();
}

void UIUtil::hideKeyboard()
{
    commitWord();
    QGuiApplication::inputMethod()->hide();
}
