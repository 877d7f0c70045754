/*
 * Runs the picture renderer as a separate process on a one-row table and expects it to fail with a
 * message that names the cause.
 */
#include "support/Test.h"

#include <QProcess>
#include <QTemporaryDir>

class RenderPicturesTest : public QObject
{
    Q_OBJECT

private slots:
    void refusesARowThatWouldDrawNothing_data()
    {
        QTest::addColumn<QByteArray>("row");
        QTest::addColumn<QByteArray>("complaint");

        QTest::newRow("unknown glyph") << QByteArray("A no_such 24 #000") << QByteArray("no glyph no_such");
        // The row without a colour uses menu as a glyph, so menux checks that a name which merely
        // begins like a known one is not accepted.
        QTest::newRow("known glyph and more")
            << QByteArray("A menux 24 #000") << QByteArray("no glyph menux");
        QTest::newRow("missing drawing") << QByteArray("A gone.svg 24") << QByteArray("gone.svg");
        QTest::newRow("no colour") << QByteArray("A menu 24") << QByteArray("no colour");
    }

    void refusesARowThatWouldDrawNothing()
    {
        QFETCH(QByteArray, row);
        QFETCH(QByteArray, complaint);
        const QTemporaryDir folder;
        QFile table(folder.filePath("pictures.txt"));
        QVERIFY(table.open(QIODevice::WriteOnly));
        table.write("[Set]\n" + row);
        // Closing flushes the buffered row to disk, without which the renderer could read an empty
        // table.
        table.close();

        QProcess renderer;
        renderer.start(test::builtFile("kamro-render-pictures"),
                       {table.fileName(), ICON_FONT, folder.path()});

        // The exit code means something only after the process has started and ended, so this has
        // to come first.
        QVERIFY(renderer.waitForFinished());
        QVERIFY(renderer.exitCode() != 0);
        QVERIFY(renderer.readAllStandardError().contains(complaint));
    }
};

KAMRO_TEST(RenderPicturesTest)
#include "RenderPicturesTest.moc"
