#pragma once

#include "kit/Singleton.h"

// The pictures that stand for kinds of files and cards.
class FileSourceHelper : public QObject
{
    Q_OBJECT
    KIT_QML_SINGLETON(FileSourceHelper)

public:
    // Empty for a MediaKind that has none, such as a picture.
    Q_INVOKABLE static QString sourceOf(int mediaKind);

private:
    FileSourceHelper() = default;
};
