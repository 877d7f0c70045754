#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

// Decides which way a text runs. Only QML needs an object of it.
class RTLHelper : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    // Whether the text begins with a Hebrew letter or point.
    Q_INVOKABLE static bool isRTL(const QString &text);
};
