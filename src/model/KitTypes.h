#pragma once

#include "kit/collections/FilteredList.h"
#include "kit/mobile/navigator/StateViewNavigator.h"

#include <QImage>
#include <QtQml/qqml.h>

// The kit's classes, as QML names them.

struct ObservableListForQml
{
    Q_GADGET
    QML_FOREIGN(kit::ObservableListModel)
    QML_NAMED_ELEMENT(ObservableList)
    QML_UNCREATABLE("Made in C++")
};

struct FilteredListForQml
{
    Q_GADGET
    QML_FOREIGN(kit::FilteredListModel)
    QML_NAMED_ELEMENT(FilteredList)
    QML_UNCREATABLE("Made in C++")
};

struct StateViewNavigatorForQml
{
    Q_GADGET
    QML_FOREIGN(kit::StateViewNavigator)
    QML_NAMED_ELEMENT(StateViewNavigator)
    QML_UNCREATABLE("Made in C++")
};

// QML only hands a picture from one property to another.
struct ImageForQml
{
    Q_GADGET
    QML_FOREIGN(QImage)
    QML_ANONYMOUS
};
