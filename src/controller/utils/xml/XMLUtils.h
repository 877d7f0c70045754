#pragma once

#include <QJsonValue>
#include <QStringList>

class QDomElement;

class XMLUtils
{
public:
    XMLUtils() = delete;

    // An element as an object of its children and attributes; "" for an element that has neither.
    // Children of one name are gathered in an array; those that `arrays` names always are.
    static QJsonValue parse(const QDomElement &node, const QStringList &arrays = {});
};
