#include "view/component/TapCommit.h"

#include <QGuiApplication>
#include <QInputMethod>

TapCommit::TapCommit(QObject *parent)
    : QObject(parent)
{
    // On the application, so that the word is in the text before any item of any window sees the press.
    QCoreApplication::instance()->installEventFilter(this);
}

TapCommit::~TapCommit()
{
    QCoreApplication::instance()->removeEventFilter(this);
}

bool TapCommit::eventFilter(QObject *receiver, QEvent *event)
{
    const auto type = event->type();
    if ((type == QEvent::MouseButtonPress || type == QEvent::TouchBegin) && receiver->isWindowType())
        QGuiApplication::inputMethod()->commit();
    return false;
}

#include "moc_TapCommit.cpp"
