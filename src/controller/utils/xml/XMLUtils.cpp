/*
 * Turns a DOM element into JSON by recursion. parse walks the child elements, and childValue makes
 * a text of a child that holds nothing else or hands it back to parse. Attributes join the same
 * object as the children.
 */
#include "controller/utils/xml/XMLUtils.h"

#include <QDomElement>
#include <QJsonArray>
#include <QJsonObject>

namespace {

// Holds the text of an element that also has attributes: <a x="1">hi</a> becomes {"_content":
// "hi", "x": "1"}.
const QString CONTENT = "_content";

// insert replaces an existing key, so an attribute wins over a child element of the same name.
QJsonObject withAttributes(QJsonObject object, const QDomElement &element)
{
    const QDomNamedNodeMap attributes = element.attributes();
    for (int index = 0; index < attributes.count(); ++index)
        object.insert(attributes.item(index).nodeName(), attributes.item(index).nodeValue());
    return object;
}

// Leaving out comments lets <a><!-- n -->hi</a> still count as a single text.
QList<QDomNode> contentOf(const QDomElement &element)
{
    QList<QDomNode> nodes;
    for (QDomNode node = element.firstChild(); !node.isNull(); node = node.nextSibling()) {
        if (!node.isComment() && !node.isProcessingInstruction())
            nodes << node;
    }
    return nodes;
}

QJsonValue textValue(const QString &text, const QDomElement &element)
{
    return element.hasAttributes() ? withAttributes({{CONTENT, text}}, element) : QJsonValue(text);
}

QJsonValue childValue(const QDomElement &child, const QStringList &arrays)
{
    const QList<QDomNode> content = contentOf(child);
    // CDATA counts as text as well. Text mixed with elements goes to parse, which visits elements
    // only and so drops the text.
    const bool isText = content.size() == 1 && content.first().isText();
    return isText ? textValue(content.first().nodeValue(), child) : XMLUtils::parse(child, arrays);
}

} // namespace

QJsonValue XMLUtils::parse(const QDomElement &node, const QStringList &arrays)
{
    if (contentOf(node).isEmpty())
        return textValue("", node);

    QJsonObject object;
    for (QDomElement child = node.firstChildElement(); !child.isNull(); child = child.nextSiblingElement()) {
        const QString key = child.tagName();
        const QJsonValue value = childValue(child, arrays);
        const QJsonValue held = object.value(key);
        // An empty earlier value is replaced, not gathered: <a/><a>1</a> gives "1", while
        // <a>1</a><a>2</a> gives ["1", "2"]. A key in `arrays` starts as an array, so its empty
        // first value is kept.
        if (held.isUndefined() || held == "")
            object[key] = arrays.contains(key) ? QJsonArray{value} : value;
        else
            object[key] = (held.isArray() ? held.toArray() : QJsonArray{held}) + value;
    }
    return withAttributes(object, node);
}
