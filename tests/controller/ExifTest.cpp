/*
 * Checks the Exif reader against two kinds of input: photos tagged by the exiftool program, which
 * has to be installed, and small blocks written by hand for cases that a real photo seldom shows.
 * ExifInfo parses the bytes in its constructor, and the tests then look at its directories, its
 * thumbnail and the viewing angle derived from them, or at the exception it throws. The last test
 * turns a bitmap by such an angle.
 */
#include "controller/utils/exif/ExifUtils.h"
#include "support/Test.h"
#include "support/app/Pictures.h"

#include <QProcess>
#include <QTemporaryDir>

namespace {

// A picture's start, up to and including a little-endian TIFF header, and then the given bytes.
QByteArray withBlock(const QByteArray &hex)
{
    // The header's last field is the offset 8, counted from the header's own start, so the given
    // bytes are read as the first directory. fromHex() skips the spaces.
    return QByteArray::fromHex("ffd8 ffe1 0000 457869660000 49492a00 08000000" + hex);
}

int angleOf(const QByteArray &picture)
{
    return ExifUtils::getEyeOrientedAngle(ExifInfo(picture).ifds);
}

} // namespace

class ExifTest : public QObject
{
    Q_OBJECT

private slots:
    void readsWhatExiftoolWrote_data()
    {
        QTest::addColumn<QString>("order");
        QTest::newRow("little-endian") << "II";
        QTest::newRow("big-endian") << "MM";
    }

    void readsWhatExiftoolWrote()
    {
        QFETCH(QString, order);
        const QTemporaryDir folder;
        const QString photo = folder.filePath("photo.jpg");
        const QString small = folder.filePath("small.jpg");
        QVERIFY(QImage::fromData(pictures::jpeg()).save(photo));
        QVERIFY(QImage::fromData(pictures::jpeg({8, 4})).save(small));
        // execute() waits for the program and returns its exit code, or a negative value if it
        // cannot be started, so a missing exiftool fails here.
        QCOMPARE(
            QProcess::execute("exiftool",
                              {"-q", "-n", "-ExifByteOrder=" + order, "-Orientation=6", "-Make=Acme Optics",
                               "-FNumber=2.8", "-ExposureCompensation=-0.5", "-GPSLatitude=32.5",
                               "-GPSAltitudeRef=0", "-InteropIndex=R98", "-ThumbnailImage<=" + small, photo}),
            0);
        QFile file(photo);
        QVERIFY(file.open(QIODevice::ReadOnly));

        const ExifInfo info(file.readAll());

        // QVERIFY leaves the function on failure, which guards the dereferences below.
        QVERIFY(info.ifds && info.ifds->exif && info.ifds->gps && info.ifds->interoperability);
        const IFDSet &ifds = *info.ifds;
        QCOMPARE(info.tiffHeader->endian() == QSysInfo::LittleEndian, order == "II");
        QCOMPARE(ExifUtils::getEyeOrientedAngle(ifds), 90);
        QCOMPARE(ifds.primary.value("Make"), "Acme Optics");
        QCOMPARE(ifds.exif->value("FNumber"), 2.8);
        QCOMPARE(ifds.exif->value("ExposureBiasValue"), -0.5);
        // 32.5 degrees are stored as 32 degrees, 30 minutes and 0 seconds.
        QCOMPARE(ifds.gps->value("GPSLatitude").value<QList<double>>(), QList<double>({32, 30, 0}));
        QCOMPARE(ifds.interoperability->value("InteroperabilityIndex"), "R98");
        QCOMPARE(info.thumbnailData.value().size(), QFile(small).size());
        QCOMPARE(QImage::fromData(*info.thumbnailData).size(), QSize(8, 4));

        // A pointer that has been followed, and a value of 0, are entries but not named values.
        QVERIFY(ifds.primary.getEntryByTagID(0x8769) && !ifds.primary.hasValue("ExifIFDPointer"));
        QVERIFY(ifds.gps->getEntryByTagName("GPSAltitudeRef") && !ifds.gps->hasValue("GPSAltitudeRef"));
    }

    void givesTheAngle()
    {
        // The index is the orientation: 3, 6 and 8 are turned, and the rest, the missing or
        // mirrored ones included, give 0.
        const QList<int> byOrientation{0, 0, 0, 180, 0, 0, 90, 0, -90};
        for (int orientation = 0; orientation < byOrientation.size(); ++orientation)
            QCOMPARE(angleOf(pictures::jpeg({8, 4}, orientation)), byOrientation[orientation]);

        QCOMPARE(angleOf("\x89PNG"), 0);
        // An empty first directory points to a second at offset 14, which is 8 for the header, 2
        // for the count and 4 for the pointer. The orientation of 6 stands only there and must not
        // turn the picture.
        const QByteArray onlyInThumbnail = "0000 0e000000  0100 1201 0300 01000000 06000000";
        QCOMPARE(angleOf(withBlock(onlyInThumbnail)), 0);
    }

    void keepsEntriesThatItDoesNotKnow()
    {
        const ExifInfo info(
            withBlock("0200  ab00 0300 01000000 07000000  0f01 0b00 01000000 01000000  00000000"));

        // An unknown tag gets a name made from its number and keeps its value 7. The entry for
        // Make has a type that yields no value, but the entry itself stays.
        const IFD &primary = info.ifds->primary;
        QCOMPARE(primary.value("UnknownTag_0xab"), 7.0);
        QVERIFY(primary.getEntryByTagName("Make") && !primary.hasValue("Make"));
    }

    void refusesWhatReachesPastTheEnd_data()
    {
        QTest::addColumn<QByteArray>("block");
        const auto row = [](const char *name, const QByteArray &hex) { QTest::newRow(name) << hex; };

        row("entry count", "ffff 1201 0300 01000000 06000000 00000000");
        row("value count", "0100 1a01 0500 ffffffff 08000000 00000000");
        // 0x20000000 values of 8 bytes make 2^32 bytes, which is 0 in 32 bits; a check done in
        // that width would let it pass.
        row("size that wraps 32 bits", "0100 1a01 0500 00000020 08000000 00000000");
        // The same trap in the offset: 0xfffffffc plus a length of 8 wraps round to 4.
        row("value offset", "0100 0f01 0200 08000000 fcffffff 00000000");
        row("negative pointer", "0100 6987 0900 01000000 f0ffffff 00000000");
        // The pointer leads to offset 4096, far past these few bytes.
        row("next directory", "0000 00100000");
        row("thumbnail", "0000 0e000000 0200 0102 0400 01000000 08000000 0202 0400 01000000 ffffffff");
        row("cut off", "0100 1201 03");
    }

    void refusesWhatReachesPastTheEnd()
    {
        QFETCH(QByteArray, block);
        // The constructor itself must throw this very type; finishing normally, or throwing
        // another one, fails the row.
        QVERIFY_THROWS_EXCEPTION(ExifEndOfData, ExifInfo(withBlock(block)));
    }

    void turnsABitmap()
    {
        QImage source(4, 2, QImage::Format_RGB32);
        source.fill(Qt::white);
        // One red corner makes the direction visible, since 90 and -90 give the same size. From
        // the top right it goes to the bottom right at 90, the top left at -90 and the bottom left
        // at 180.
        source.setPixelColor(3, 0, Qt::red);

        for (const auto &[angle, corner] : {std::pair(90, QPoint(1, 3)), {-90, {0, 0}}, {180, {0, 1}}}) {
            const QImage turned = ExifUtils::getEyeOrientedBitmapDataByRotation(source, angle);
            QCOMPARE(turned.size(), angle == 180 ? QSize(4, 2) : QSize(2, 4));
            QCOMPARE(turned.pixelColor(corner), QColor(Qt::red));
        }
    }
};

KAMRO_TEST(ExifTest)
#include "ExifTest.moc"
