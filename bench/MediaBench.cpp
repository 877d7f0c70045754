/*
 * Measures the peak memory of an upload, the size and time of a photo's preview, and the time to
 * add points to a long drawing. The upload goes to a server in the same process and, like the
 * preview, ends in a callback, so a local event loop holds the bench until then. The drawing is
 * timed together with the frames that show it.
 */
#include "Bench.h"
#include "controller/command/interfaces/UploadObjects.h"
#include "controller/helper/drawing/Drawing.h"
#include "controller/helper/upload/UploadQueue.h"
#include "controller/utils/file/BitmapDataLoader.h"
#include "support/ScriptedServer.h"
#include "support/app/AppFixture.h"
#include "support/app/Pictures.h"
#include "support/view/Stage.h"

#include <QEventLoop>

namespace {

struct Uploader final : IContentUploadObject
{
    std::shared_ptr<UploadingFileVO> uploadingFileVO() const override { return record; }

    const std::shared_ptr<UploadingFileVO> record =
        std::make_shared<UploadingFileVO>(pictures::file("film.mp4", {}));
};

// Keeps nothing, so that the receiver's memory does not count.
void receiveFile(QTcpSocket *socket)
{
    // The socket takes in at most 1 MiB before it is read, which bounds the receiver's share of
    // the process's memory.
    socket->setReadBufferSize(1 << 20);
    QObject::connect(socket, &QTcpSocket::readyRead, [socket] {
        // Two dashes and a line end close a multipart body, so this is where the answer is due.
        if (socket->readAll().endsWith("--\r\n"))
            socket->write(ScriptedServer::http(200, "refresh now"));
    });
}

void uploadMemory()
{
    const AppFixture app;
    QTcpServer server;
    server.listen(QHostAddress::LocalHost);
    QObject::connect(&server, &QTcpServer::newConnection,
                     [&] { receiveFile(server.nextPendingConnection()); });
    const Uploader uploader;
    QFile::resize(uploader.record->file(), UploadQueue::MAX_FILE_SIZE);
    uploader.record->setUploadUrl(QString("http://127.0.0.1:%1/").arg(server.serverPort()));

    const double before = bench::memoryMib();
    QEventLoop loop;
    // Leaves the loop with 0 on success and 1 on failure, which the check after exec() reads.
    const auto ended = [&](const platform::HttpResponse &response) { loop.exit(!response.isSuccess()); };
    UploadQueue::instance().add(uploader, uploader.record, {.started = [] {}, .ended = ended});
    if (loop.exec() != 0)
        qFatal("The upload failed");
    bench::report("Rise of peak memory while uploading 110,000,000 bytes", bench::memoryMib("VmHWM") - before,
                  25, "MiB");
}

void photoPreview()
{
    const AppFixture app;
    const QString photo = pictures::file("photo.jpg", pictures::jpeg({6000, 4000}, 6));

    QImage preview;
    const double previewTime = bench::milliseconds([&] {
        QEventLoop loop;
        BitmapDataLoader::loadBitmapData(photo, std::nullopt, &loop, [&](const QImage &picture) {
            preview = picture;
            loop.quit();
        });
        loop.exec();
    });
    const double fullTime = bench::milliseconds([&] { QImage().load(photo); });

    // At 4 bytes a pixel, 4 MiB holds 1,048,576 pixels, while all 24,000,000 of the photo would
    // take about 92 MiB.
    bench::report("Preview of a 24-megapixel photo", preview.sizeInBytes() / 1048576.0, 4, "MiB");
    bench::report("Making that preview, against decoding the whole photo", previewTime / fullTime, 1);
}

void drawingCost()
{
    const AppFixture app;
    Stage stage;
    Drawing drawing;
    drawing.setSize({360, 640});
    stage.show("StrokeLayer { width: 360; height: 640 }", {{"drawing", QVariant::fromValue(&drawing)}});

    const auto scribble = [&](const std::function<void()> &afterPoint) {
        drawing.beginStroke({0, 0});
        for (int point = 1; point <= 50; ++point) {
            drawing.extendStroke({point * 7.0, point % 2 * 20 + point * 12.0});
            afterPoint();
        }
        drawing.endStroke();
    };
    const auto withFrames = [&] { scribble([&] { stage.window().grabWindow(); }); };

    const double atFirst = bench::milliseconds(withFrames, [&] { drawing.clear(); });
    // 400 strokes of 50 added points make the 20,000, without a frame for each. The rounds timed
    // below do not clear the drawing, so they lengthen it by 50 points each, 350 in all, which is
    // under two percent.
    for (int stroke = 0; stroke < 400; ++stroke)
        scribble([] {});
    bench::report("Adding a point to a drawing of 20,000 points, against an empty one",
                  bench::milliseconds(withFrames) / atFirst, 1.3);
}

} // namespace

KAMRO_BENCH(uploadMemory)
KAMRO_BENCH(photoPreview)
KAMRO_BENCH(drawingCost)
