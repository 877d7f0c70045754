#include "model/model/WallModel.h"
#include "controller/utils/DocumentsUtil.h"
#include "controller/utils/PopupUtil.h"
#include "demo-service/DemoService.h"
#include "model/model/LocaleModel.h"
#include "model/vo/card/WallMessageVO.h"
#include "model/vo/viewVO/cards/CardsListViewVO.h"
#include "support/app/AppFixture.h"
#include "support/app/Rows.h"

using rows::Card;

namespace {

std::shared_ptr<WallMessageVO> card(Card::Kind kind, const QString &file)
{
    return rows::as<WallMessageVO>(rows::card({.kind = kind, .file = file}));
}

std::shared_ptr<WallCommentVO> comment(int mediaKind, const QString &file)
{
    return rows::as<WallCommentVO>(rows::comment({.mediaKind = mediaKind, .file = file}));
}

const DownloadableVO *previewed()
{
    const auto preview = WallModel::instance().imagePreviewVO();
    return preview ? preview->messageVo().get() : nullptr;
}

} // namespace

class WallModelTest : public QObject
{
    Q_OBJECT

private slots:
    void picturesOpenInThePreviewAndOnlyAPollsFromItsDetailsMayBeDrawnOver()
    {
        const AppFixture app;
        WallModel &wall = WallModel::instance();
        const auto picture = card(Card::Image, "bed.jpg");
        const auto poll = card(Card::Poll, "question.jpg");
        const auto leaf = comment(4, "leaf.png");

        wall.openCardFile(picture.get());
        QCOMPARE(wall.cardsListViewVO()->selectedWallMessage(), picture);
        QCOMPARE(previewed(), picture.get());
        QCOMPARE(wall.imagePreviewVO()->link(), picture->downloadingLink());
        QVERIFY(wall.imagePreviewVO()->allowChanging());

        wall.openCardFile(poll.get());
        QCOMPARE(previewed(), poll.get());
        QVERIFY(!wall.imagePreviewVO()->allowChanging());
        wall.openCardFile(poll.get(), true);
        QVERIFY(wall.imagePreviewVO()->allowChanging());

        wall.openCommentFile(leaf.get());
        QCOMPARE(previewed(), leaf.get());
        QVERIFY(wall.imagePreviewVO()->allowChanging());
        QVERIFY(!picture->downloadFileVO() && !poll->downloadFileVO() && !leaf->downloadFileVO());
    }

    void aFileIsFetchedOnceThenOpenedInThePhonesWay_data()
    {
        QTest::addColumn<QString>("device");
        QTest::newRow("android") << "android";
        QTest::newRow("ios") << "ios";
    }

    void aFileIsFetchedOnceThenOpenedInThePhonesWay()
    {
        QFETCH(QString, device);
        demo::DemoService server{{.seeded = false}};
        qputenv("KAMRO_CONTENT_URL", server.url().toEncoded());
        const AppFixture app;
        fake<FakeRuntime>().play(device);
        server.answer("Content", "bytes");
        WallModel &wall = WallModel::instance();
        const auto plan = card(Card::File, "plan.pdf");

        wall.openCardFile(plan.get());
        QVERIFY(plan->downloadFileVO() && plan->downloadFileVO()->downloading());
        wall.openCardFile(plan.get());
        QTRY_VERIFY(plan->isFileDownloaded());
        QCOMPARE(server.requests().size(), 1);
        QVERIFY(!wall.imagePreviewVO());
        const auto &calls = fake<FakeExtensions>().calls;
        QVERIFY(!calls.contains("openWith") && !calls.contains("openWith2"));

        wall.openCardFile(plan.get());
        QCOMPARE(server.requests().size(), 1);
        const QString path = *DocumentsUtil::pathOf("plan.pdf");
        if (device == "ios") {
            QCOMPARE(calls.value("openWith2"), (QList<QVariantList>{{"plan.pdf", "documents"}}));
        } else {
            QCOMPARE(calls.value("openWith"),
                     (QList<QVariantList>{{QUrl::fromLocalFile(path).toString(QUrl::FullyEncoded),
                                           "application/pdf", "Choose default application"}}));
        }
        qunsetenv("KAMRO_CONTENT_URL");
    }

    void whatHasNoFileOrNoPlainNameIsNotOpened()
    {
        const AppFixture app;
        WallModel &wall = WallModel::instance();
        const auto nameless = card(Card::File, "");
        const auto clip = comment(6, "");

        wall.openCardFile(nameless.get());
        wall.openCommentFile(clip.get());
        QVERIFY(!wall.imagePreviewVO());
        QVERIFY(!nameless->downloadFileVO() && !clip->downloadFileVO());
        QCOMPARE(PopupUtil::popupsList().count(), 0);

        const auto climbing = card(Card::File, "../plan.pdf");
        wall.openCardFile(climbing.get());
        QVERIFY(!climbing->downloadFileVO());
        QCOMPARE(PopupUtil::popupsList().count(), 1);
        QCOMPARE(PopupUtil::currentPopup()->message(), localeText("DownloadableVO.loadingError"));
    }
};

KAMRO_TEST(WallModelTest)
#include "WallModelTest.moc"
