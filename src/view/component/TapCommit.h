#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

// While it lives, a tap anywhere first commits the word that the keyboard is composing, which a text does not
// hold until then. A tap on a button leaves the focus in the text, and so would leave the word out of
// whatever the button reads, to be committed later into a text that the button has emptied or sent.
class TapCommit : public QObject
{
    Q_OBJECT
    QML_ELEMENT

public:
    explicit TapCommit(QObject *parent = nullptr);
    ~TapCommit() override;

protected:
    bool eventFilter(QObject *receiver, QEvent *event) override;
};
