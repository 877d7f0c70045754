#pragma once

#include <QQmlEngine>

// A QML engine that knows the application's types, pictures and fonts.
class ViewEngine : public QQmlEngine
{
public:
    ViewEngine();
};
