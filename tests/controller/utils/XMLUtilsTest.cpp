/*
 * Checks how an XML element turns into a JSON value, by parsing small documents and comparing each
 * root with the JSON written beside it.
 */
#include "controller/utils/xml/XMLUtils.h"

#include "kit/Loose.h"
#include "support/Test.h"

#include <QDomDocument>

class XMLUtilsTest : public QObject
{
    Q_OBJECT

private slots:
    void turnsAnElementIntoAnObject()
    {
        // Repeated names become a list, but an empty element gives way to a later full one. Text
        // beside attributes goes under _content, and a root attribute wins over a child of the
        // same name.
        const std::pair<QByteArray, QByteArray> cases[] = {
            {"<r><a>1</a><b x='2'>t</b><a>3</a><c/></r>",
             R"({"a":["1","3"],"b":{"_content":"t","x":"2"},"c":""})"},
            {"<r>\n <a/><a>1</a><!-- note --><b x='2'/></r>", R"({"a":"1","b":{"_content":"","x":"2"}})"},
            {"<r a='wins'><a>1</a><b><c><![CDATA[<x>]]></c></b></r>", R"({"a":"wins","b":{"c":"<x>"}})"},
            {"<r><a>Tom &amp; Jo</a><list>1</list></r>", R"({"a":"Tom & Jo","list":["1"]})"},
            {"<r/>", R"("")"},
        };

        for (const auto &[xml, json] : cases) {
            QDomDocument document;
            QVERIFY(document.setContent(xml));
            // A name passed here gives a list even for a single element.
            QCOMPARE(XMLUtils::parse(document.documentElement(), {"list"}), kit::parseJson(json));
        }
    }
};

KAMRO_TEST(XMLUtilsTest)
#include "XMLUtilsTest.moc"
