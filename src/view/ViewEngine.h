#pragma once

#include <QQmlEngine>

// A QML engine that knows the application's types, pictures and fonts, and keeps its inputs from the input
// method's late copies of a word.
class ViewEngine : public QQmlEngine
{
    Q_OBJECT

public:
    ViewEngine();

signals:
    // A warning that points to a fault in the QML. A picture that is not available is none.
    void warned(const QQmlError &warning);

private:
    void report(const QList<QQmlError> &warnings);
};
