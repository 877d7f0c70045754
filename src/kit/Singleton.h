#pragma once

#include "platform/Context.h"

#include <QJSEngine>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;

// Gives a class the one instance of the run, owned by the context. Its constructor can then be private.
#define KIT_SINGLETON(Class)                    \
    friend class platform::Context;             \
                                                \
public:                                         \
    static Class &instance()                    \
    {                                           \
        return platform::Context::get<Class>(); \
    }                                           \
                                                \
private:

// The same, and QML sees that instance under the class's name. The constructor must be private.
#define KIT_QML_SINGLETON(Class)                                             \
    QML_ELEMENT                                                              \
    QML_SINGLETON                                                            \
    KIT_SINGLETON(Class)                                                     \
                                                                             \
public:                                                                      \
    static Class *create(QQmlEngine *, QJSEngine *)                          \
    {                                                                        \
        QJSEngine::setObjectOwnership(&instance(), QJSEngine::CppOwnership); \
        return &instance();                                                  \
    }                                                                        \
                                                                             \
private:

// Lets QML name a class whose objects only C++ makes.
#define KIT_QML_TYPE \
    QML_ELEMENT      \
    QML_UNCREATABLE("Made in C++")
