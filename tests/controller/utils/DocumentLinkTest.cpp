/*
 * Checks which links count as a shared document by running one table of addresses through three
 * places: the DocumentLink check, the link check of a message being composed, and the state that a
 * wall row gives to a link card. A table row holds one verdict that all three must share, so a
 * change to the host rule that reaches only one of them fails here.
 */
#include "controller/utils/DocumentLink.h"

#include "controller/utils/WallRowUtil.h"
#include "model/vo/card/MessageChangeVO.h"
#include "model/vo/card/WallMessageVO.h"
#include "support/app/AppFixture.h"
#include "support/app/Rows.h"

class DocumentLinkTest : public QObject
{
    Q_OBJECT

private slots:
    // The host is judged as the browser reads the address, so that what posts as a shared document, and shows
    // as one on the wall, opens the service and nothing else.
    void onlyTheServicesOwnHostIsADocument_data()
    {
        QTest::addColumn<QString>("link");
        QTest::addColumn<bool>("isDocument");
        QTest::newRow("the service") << "https://docs.google.com/document/d/abc" << true;
        // Scheme and host are matched in any case, and blanks around the address don't count.
        QTest::newRow("in capitals, over http") << " HTTP://Docs.Google.COM/document/d/AbC " << true;
        QTest::newRow("with a port") << "https://docs.google.com:443/d/1" << true;
        // The host goes on to evil.example, so a match on the start of the link alone would
        // wrongly accept it.
        QTest::newRow("a host that begins with the service's")
            << "https://docs.google.com.evil.example/document/d/abc" << false;
        // What stands before the @ is only a user part; the host is evil.example.
        QTest::newRow("the service's name as a user part")
            << "https://docs.google.com@evil.example/document/d/xyz" << false;
        // The host is the right one here, yet a user part is enough to refuse the link.
        QTest::newRow("a user part before the service")
            << "https://maya@docs.google.com/document/d/abc" << false;
        // No dot parts "evil" from "docs", so a bare suffix match would let this host in.
        QTest::newRow("a host that ends with the service's") << "https://evildocs.google.com/d/1" << false;
        QTest::newRow("the service's name in the path") << "https://example.org/docs.google.com" << false;
        QTest::newRow("another scheme") << "ftp://docs.google.com/d/1" << false;
        QTest::newRow("no scheme") << "docs.google.com/document/d/abc" << false;
    }

    void onlyTheServicesOwnHostIsADocument()
    {
        QFETCH(QString, link);
        QFETCH(bool, isDocument);
        const AppFixture app;
        QCOMPARE(DocumentLink::isDocumentLink(link), isDocument);

        const auto buffer = MessageChangeVO::createFromType("googleLink");
        buffer->setLink(link);
        QCOMPARE(buffer->isLinkValid(), isDocument);
        const auto card = rows::as<WallMessageVO>(rows::card({.kind = rows::Card::Link, .file = link}));
        // A refused address still makes a link card, only one with the plain state.
        QCOMPARE(WallRowUtil::getState(card.get()), isDocument ? "docLink" : "link");
    }
};

KAMRO_TEST(DocumentLinkTest)
#include "DocumentLinkTest.moc"
