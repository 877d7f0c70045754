#pragma once

#include <QObject>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

class UIUtil : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    // The file of one of the application's QML types, so that it is compiled only when it is first needed.
    Q_INVOKABLE static QUrl urlOf(const QString &typeName);
    // Has the keyboard commit the word that it is composing into the focused input, before anything reads it.
    Q_INVOKABLE static void commitWord();
    // Commits that word and closes a soft keyboard, leaving the focus where it is.
    Q_INVOKABLE static void hideKeyboard();
};
