/*
 * Tints a three-pixel picture through ColorsUtils and checks that every pixel takes the colour
 * while its alpha stays.
 */
#include "view/skin/ColorsUtils.h"
#include "support/Test.h"

class ColorsUtilsTest : public QObject
{
    Q_OBJECT

private slots:
    void paintsEveryPixelInOneColourAndKeepsItsOpacity_data()
    {
        QTest::addColumn<quint32>("color");
        QTest::newRow("the main blue") << quint32(0x488EF1);
        QTest::newRow("white") << quint32(0xFFFFFF);
        QTest::newRow("black") << quint32(0);
        // The top byte AB must be ignored, so this row paints plain green, 00FF00.
        QTest::newRow("only the lower 24 bits count") << quint32(0xAB00FF00);
    }

    void paintsEveryPixelInOneColourAndKeepsItsOpacity()
    {
        QFETCH(quint32, color);
        // This format keeps colour apart from alpha, so even the fully transparent pixel can be
        // checked for its colour. In the first row the half-transparent pixel becomes 80488EF1.
        QImage picture(3, 1, QImage::Format_ARGB32);
        picture.setPixel(0, 0, qRgba(10, 200, 30, 255));
        picture.setPixel(1, 0, qRgba(250, 250, 250, 128));
        picture.setPixel(2, 0, qRgba(0, 0, 0, 0));

        const ColorTransform transform = ColorsUtils::getColorTransform(color);
        QCOMPARE(transform.alphaMultiplier, 1.0);
        const QImage tinted = transform.applied(picture);

        for (int x = 0; x < picture.width(); ++x) {
            QCOMPARE(qAlpha(tinted.pixel(x, 0)), qAlpha(picture.pixel(x, 0)));
            QCOMPARE(tinted.pixel(x, 0) & 0xFFFFFF, color & 0xFFFFFF);
        }
    }
};

KAMRO_TEST(ColorsUtilsTest)
#include "ColorsUtilsTest.moc"
