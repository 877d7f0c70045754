/*
 * Checks that the first character alone decides whether text runs right to left, with samples on
 * both sides of the accepted Hebrew ranges.
 */
#include "controller/helper/RTLHelper.h"

#include "support/Test.h"

class RTLHelperTest : public QObject
{
    Q_OBJECT

private slots:
    void onlyTheFirstCharacterCounts()
    {
        for (const QString text : {"\u05D0bc", "\u05EA", "\u05B0", "\uFB4B"})
            QVERIFY2(RTLHelper::isRTL(text), qPrintable(text));
        // A leading blank or digit already decides against it, and Arabic does not count.
        for (const QString text : {"", " \u05D0", "1\u05D0", "\u05BA", "\uFB2C", "\u0627"})
            QVERIFY2(!RTLHelper::isRTL(text), qPrintable(text));
    }
};

KAMRO_TEST(RTLHelperTest)
#include "RTLHelperTest.moc"
