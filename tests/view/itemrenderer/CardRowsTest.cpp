#include "model/model/LocaleModel.h"
#include "model/vo/card/WallMessageVO.h"
#include "support/app/AppFixture.h"
#include "support/app/Rows.h"
#include "support/view/Stage.h"

#include <QSignalSpy>

using rows::Card;

namespace {

// One card of the wall, as its row shows it.
struct Row
{
    explicit Row(const QJsonObject &row)
        : card(rows::as<WallMessageVO>(row))
    {
        stage.show("BaseMessageItemRenderer { width: 348 }", {{"item", QVariant::fromValue(card.get())}});
    }

    const AppFixture app;
    Stage stage;
    std::shared_ptr<WallMessageVO> card;
};

} // namespace

class CardRowsTest : public QObject
{
    Q_OBJECT

private slots:
    void theBadgeSaysNewElseCountsTheUnseenComments_data()
    {
        QTest::addColumn<bool>("isNew");
        QTest::addColumn<int>("unreadComments");
        QTest::addColumn<QString>("badge");
        QTest::newRow("new") << true << 4 << "new";
        QTest::newRow("seen, with comments") << false << 4 << "4";
        QTest::newRow("all seen") << false << 0 << "";
    }

    void theBadgeSaysNewElseCountsTheUnseenComments()
    {
        QFETCH(bool, isNew);
        QFETCH(int, unreadComments);
        QFETCH(QString, badge);
        Row row(rows::card({.isNew = isNew, .unreadComments = unreadComments}));
        const QString shown = badge == "new" ? localeText("BaseMessageItemRenderer.new") : badge;
        QVERIFY(badge.isEmpty() ? row.stage.seesNo("unread") : row.stage.sees("unread/=" + shown));

        // A card seen on the wall loses its mark in place.
        row.card->setLectureLength(0);
        row.card->setCourseKind(0);
        QVERIFY(row.stage.seesNo("unread"));
    }

    void aPollShowsItsQuestionAndMarkupShowsAsTyped()
    {
        Row poll(rows::card({.kind = Card::Poll,
                             .text = "<b>Bees</b> & <i>wasps</i>?",
                             .author = 55,
                             .authorName = "<img src='x.png'>Ana"}));
        QVERIFY(poll.stage.sees("=<b>Bees</b> & <i>wasps</i>?"));
        QVERIFY(poll.stage.sees("=<img src='x.png'>Ana"));
    }

    // A file's row says how big it is, and then that it is on the phone too; of a size that is not known it
    // says only that, with nothing to stand for the size.
    void aFileRowShowsItsSizeAndWhetherItIsOnTheDevice_data()
    {
        QTest::addColumn<QJsonObject>("size");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("downloaded"); // a locale key, and what fills it
        QTest::newRow("with a size") << QJsonObject{{"MediaSize", 1536}} << "1.5 kb"
                                     << "FileHolderComponent.downloaded";
        QTest::newRow("without a size") << QJsonObject{} << ""
                                        << "FileHolderComponent.onDevice";
    }

    void aFileRowShowsItsSizeAndWhetherItIsOnTheDevice()
    {
        QFETCH(QJsonObject, size);
        QFETCH(QString, shown);
        QFETCH(QString, downloaded);
        Row row(rows::card({.kind = Card::File, .text = "The plan", .file = "plan.pdf", .more = size}));
        QVERIFY(row.stage.sees("=plan.pdf"));
        if (!shown.isEmpty())
            QVERIFY(row.stage.sees("=" + shown));

        row.card->setIsFileDownloaded(true);
        QVERIFY(row.stage.sees("=" + localeText(downloaded, {shown})));
        QVERIFY(row.stage.seesNo("=" + localeText("FileHolderComponent.downloaded", {""})));
        row.stage.screenshot("MessageFileItemRenderer-" + QString(QTest::currentDataTag()).replace(' ', '-'));
    }

    void badRowsAndAVeryLongTextStillShow_data()
    {
        QTest::addColumn<QJsonObject>("row");
        QJsonObject illTyped = rows::card();
        for (const char *field : {"WallKind", "MediaKind", "LectureLength", "CourseKind", "CreationDate"})
            illTyped[field] = QJsonObject{{"not", "this"}};
        illTyped["LongDescription"] = 12;
        QTest::newRow("ill-typed fields") << illTyped;
        QTest::newRow("no fields") << QJsonObject{{"FeedbackId", 5}};
        QTest::newRow("100,000 characters") << rows::card({.text = QString(100000, u'w')});
    }

    void badRowsAndAVeryLongTextStillShow()
    {
        QFETCH(QJsonObject, row);
        Row shown(row);
        QVERIFY(shown.stage.sees("showComments"));
        QVERIFY(shown.stage.item("showComments")->height() < 640);
        const QSignalSpy taps(shown.stage.item("showComments"), SIGNAL(showComments(WallMessageVO *)));
        // On the avatar, which leaves the press to the row.
        QTest::mouseClick(&shown.stage.window(), Qt::LeftButton, {},
                          shown.stage.item("showComments")->mapToScene({20, 20}).toPoint());
        QCOMPARE(taps.size(), 1);
    }
};

KAMRO_TEST(CardRowsTest)
#include "CardRowsTest.moc"
