#include "view/component/LateCopy.h"
#include "support/Test.h"

#include <QInputMethodEvent>

namespace {

// What the input method sends and does, a step at a time: "COMMIT~PREEDIT" sends an event, either part of
// which may be empty, so that "~" hides the word; a leading "<" has the commit replace the character before.
// "key" is a key that goes through the input method, and "reset" resets it.
QStringList committedThrough(const QStringList &steps)
{
    LateCopy copy;
    QStringList through;
    for (QString step : steps) {
        if (step == "key") {
            copy.followKey();
        } else if (step == "reset") {
            copy.expectWhatIsComposed();
        } else {
            const bool replaces = step.startsWith('<');
            if (replaces)
                step.remove(0, 1);
            const QString committed = step.section('~', 0, 0);
            const QString composing = step.section('~', 1);
            QInputMethodEvent event(composing, {});
            event.setCommitString(committed, replaces ? -1 : 0, replaces ? 1 : 0);
            if (!copy.follow(event) && !committed.isEmpty())
                through << committed;
        }
    }
    return through;
}

} // namespace

class LateCopyTest : public QObject
{
    Q_OBJECT

private slots:
    void dropsEachCopyUntilTheUsersNextInput_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QStringList>("through");
        QTest::newRow("Qt's commit, then the engine's")
            << QStringList{"~안", "안", "~", "안"} << QStringList{"안"};
        QTest::newRow("what a reset leaves") << QStringList{"~녀", "reset", "~", "녀"} << QStringList{};
        QTest::newRow("each copy once")
            << QStringList{"~글", "글", "~", "글", "글"} << QStringList{"글", "글"};
        QTest::newRow("the wait ends with a key")
            << QStringList{"~글", "글", "key", "글"} << QStringList{"글", "글"};
        QTest::newRow("the wait ends with a new word")
            << QStringList{"~글", "글", "~한", "글"} << QStringList{"글", "글"};
        QTest::newRow("the wait ends with another commit")
            << QStringList{"~글", "글", "x", "글"} << QStringList{"글", "x", "글"};
        QTest::newRow("the wait ends with a replacement")
            << QStringList{"~글", "글", "<글", "글"} << QStringList{"글", "글", "글"};
        QTest::newRow("a hidden word committed by the engine")
            << QStringList{"~글", "~", "글", "글"} << QStringList{"글", "글"};
        QTest::newRow("a word committed as the next begins")
            << QStringList{"~한", "한~ㄱ", "한"} << QStringList{"한", "한"};
        QTest::newRow("a reset with nothing composed")
            << QStringList{"~글", "글", "~", "글", "reset", "글"} << QStringList{"글", "글"};
    }

    // No clock decides: a copy is dropped however late it comes, and the user's next input ends the wait, so
    // that the same word written again goes in.
    void dropsEachCopyUntilTheUsersNextInput()
    {
        QFETCH(QStringList, steps);
        QFETCH(QStringList, through);
        QCOMPARE(committedThrough(steps), through);
    }
};

KAMRO_TEST(LateCopyTest)
#include "LateCopyTest.moc"
