/*
 * Measures how far peak memory rises while DownloadFileVO fetches a large file from a small HTTP
 * server in the same process. Both sides take turns on one event loop, so whatever the server
 * buffers is part of the measure.
 */
#include "Bench.h"
#include "controller/utils/DocumentsUtil.h"
#include "model/vo/DownloadFileVO.h"
#include "support/app/AppFixture.h"

#include <QEventLoop>
#include <QTcpServer>
#include <QTcpSocket>

namespace {

constexpr qint64 FILE_SIZE = 110'000'000;

// A piece at a time, so that the sender's memory does not count.
void sendFile(QTcpSocket *socket)
{
    socket->write("HTTP/1.1 200 OK\r\nContent-Length: " + QByteArray::number(FILE_SIZE) + "\r\n\r\n");
    // The header's bytesWritten sets off the first piece, and each piece sent sets off the next:
    // 104 of 1,048,576 bytes and a last one of 948,096.
    QObject::connect(socket, &QTcpSocket::bytesWritten, [socket, left = FILE_SIZE]() mutable {
        if (left > 0 && socket->bytesToWrite() == 0)
            left -= socket->write(QByteArray(std::min<qint64>(left, 1 << 20), 'x'));
    });
}

void downloadMemory()
{
    const AppFixture app;
    QTcpServer server;
    server.listen(QHostAddress::LocalHost);
    QObject::connect(&server, &QTcpServer::newConnection, [&] {
        QTcpSocket *socket = server.nextPendingConnection();
        QObject::connect(
            socket, &QTcpSocket::readyRead, socket, [socket] { sendFile(socket); }, Qt::SingleShotConnection);
    });

    const auto download = std::make_shared<DownloadFileVO>(
        QString("http://127.0.0.1:%1/film").arg(server.serverPort()), "film.mp4");
    // Resident memory now, set against VmHWM later, which is the highest since the process began:
    // a peak during the setup above would count as a rise too.
    const double before = bench::memoryMib();
    download->downloadFile();
    QEventLoop loop;
    QObject::connect(download.get(), &DownloadFileVO::downloadingChanged, &loop, &QEventLoop::quit);
    loop.exec();

    if (QFileInfo(*DocumentsUtil::pathOf("film.mp4")).size() != FILE_SIZE)
        qFatal("The download failed");
    bench::report("Rise of peak memory while downloading 110,000,000 bytes",
                  bench::memoryMib("VmHWM") - before, 25, "MiB");
}

} // namespace

KAMRO_BENCH(downloadMemory)
