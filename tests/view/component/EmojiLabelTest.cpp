#include "model/vo/card/WallMessageVO.h"
#include "model/vo/room/RoomVO.h"
#include "support/Test.h"
#include "support/app/AppFixture.h"
#include "support/app/Rows.h"
#include "support/view/Stage.h"

#include <QTextDocument>

namespace {

// A name where it shows by itself: the title bar, the spaces menu's heading, a card's author header.
struct Named
{
    Named(const QString &place, const QString &name)
        : room(rows::as<RoomVO>(rows::room({.name = name})))
        , card(rows::as<WallMessageVO>(rows::card({.authorName = name})))
    {
        if (place == "title")
            stage.show(
                "Item { width: 360; height: 640; ActionBar { title: parent.name } property string name }",
                {{"name", name}});
        else if (place == "courseName")
            stage.show("ComunityGroupsMenuComponent { width: 280; height: 400 }",
                       {{"room", QVariant::fromValue(room.get())}});
        else
            stage.show("SelectedMessageAuthorComponent { width: 360 }",
                       {{"selectedCard", QVariant::fromValue(card.get())}});
        label = stage.item(place);
        stage.settle();
    }

    // The rows of the window that the name's letters take: light on the bars, dark on the header.
    QList<int> letterRows(bool isLight) const
    {
        const QRect area = label->mapRectToScene(label->boundingRect()).toRect();
        const QImage shot = stage.window().grabWindow().copy(area.adjusted(0, -10, 0, 10));
        QList<int> rows;
        for (int y = 0; y < shot.height(); ++y) {
            for (int x = 0; x < shot.width(); ++x) {
                const QColor pixel = shot.pixelColor(x, y);
                if (pixel.hsvSaturationF() < 0.15
                    && (isLight ? pixel.valueF() > 0.85 : pixel.valueF() < 0.4)) {
                    rows << area.top() - 10 + y;
                    break;
                }
            }
        }
        return rows;
    }

    // What the name shows: the plain label's text, or the document of one with emoji.
    QString shown() const
    {
        const QTextDocument *document = Stage::documentIn(*label);
        return document ? document->toPlainText() : QString();
    }

    std::shared_ptr<RoomVO> room;
    std::shared_ptr<WallMessageVO> card;
    Stage stage;
    QQuickItem *label = nullptr;
};

} // namespace

class EmojiLabelTest : public QObject
{
    Q_OBJECT

private slots:
    // A name with emoji or a symbol stands where the same name without them stands, as high, centred where
    // it is centred, and is cut with "…" where it is too long.
    void aNameWithEmojiStandsAndEndsAsAPlainNameDoes_data()
    {
        QTest::addColumn<QString>("place");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("plainName");
        for (const char *place : {"title", "courseName", "authorLabel"}) {
            QTest::addRow("%s, emoji", place) << place << "Jumpy gnomes 🌱"
                                              << "Jumpy gnomes";
            QTest::addRow("%s, a keycap", place) << place << "Jumpy gnomes 1️⃣"
                                                 << "Jumpy gnomes";
            QTest::addRow("%s, a trade mark", place) << place << "Jumpy gnomes™"
                                                     << "Jumpy gnomes";
            QTest::addRow("%s, long", place) << place << QString("Jumpy gnomes plant figs 🌻 ").repeated(5)
                                             << QString("Jumpy gnomes plant figs ").repeated(6);
        }
    }

    void aNameWithEmojiStandsAndEndsAsAPlainNameDoes()
    {
        QFETCH(QString, place);
        QFETCH(QString, name);
        QFETCH(QString, plainName);
        const AppFixture app;
        const Named plain(place, plainName);
        const Named withEmoji(place, name);
        QVERIFY(withEmoji.label->property("hasEmoji").toBool());
        const QRectF area = withEmoji.label->mapRectToScene(withEmoji.label->boundingRect());
        QCOMPARE(area, plain.label->mapRectToScene(plain.label->boundingRect()));
        const bool isLight = place != "authorLabel";
        const QList<int> rows = withEmoji.letterRows(isLight);
        const QList<int> plainRows = plain.letterRows(isLight);
        QVERIFY(!rows.isEmpty());
        QCOMPARE(rows.constFirst(), plainRows.constFirst());
        QCOMPARE(rows.constLast(), plainRows.constLast());

        QCOMPARE(withEmoji.label->property("truncated"), plain.label->property("truncated"));
        if (plain.label->property("truncated").toBool())
            QVERIFY2(withEmoji.shown().endsWith(QChar(0x2026)), qPrintable(withEmoji.shown()));
    }
};

KAMRO_TEST(EmojiLabelTest)
#include "EmojiLabelTest.moc"
