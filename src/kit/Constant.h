#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

// A constant of a QML singleton: `Class::NAME` in C++ and `Class.NAME` in QML.
// clang-format off
#define KIT_CONSTANT(Type, name, ...) \
    Q_PROPERTY(Type name MEMBER name CONSTANT) \
public: \
    static inline const Type name{__VA_ARGS__}; \
private:
// clang-format on
