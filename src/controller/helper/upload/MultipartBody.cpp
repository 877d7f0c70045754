#include "controller/helper/upload/MultipartBody.h"

#include <QFileInfo>
#include <QUuid>

namespace {

// As browsers write it, so that no name can end its quotes or its line.
QByteArray quoted(const QString &name)
{
    QByteArray text = name.toUtf8();
    text.replace('"', "%22").replace('\\', "%5C").replace('\r', "%0D").replace('\n', "%0A");
    return '"' + text + '"';
}

QByteArray headOf(const QByteArray &boundary, const platform::UrlVariables &variables,
                  const QString &fileName)
{
    const QByteArray field = "--" + boundary + "\r\nContent-Disposition: form-data; name=";
    QByteArray head;
    for (const auto &[name, value] : variables)
        head += field + quoted(name) + "\r\n\r\n" + value.toUtf8() + "\r\n";
    return head + field + "\"file\"; filename=" + quoted(fileName)
           + "\r\nContent-Type: application/octet-stream\r\n\r\n";
}

} // namespace

std::optional<platform::HttpRequest>
MultipartBody::post(const QUrl &url, const platform::UrlVariables &variables, const QString &path)
{
    const QFileInfo file(path);
    const auto body = std::make_shared<MultipartBody>();
    body->m_file.setFileName(path);
    if (!file.isFile() || !body->m_file.open(ReadOnly))
        return std::nullopt;

    const QByteArray boundary = QUuid::createUuid().toByteArray(QUuid::Id128);
    body->m_head.setData(headOf(boundary, variables, file.fileName()));
    body->m_tail.setData("\r\n--" + boundary + "--\r\n");
    body->m_fileBytesLeft = body->m_file.size();
    body->m_head.open(ReadOnly);
    body->m_tail.open(ReadOnly);
    body->open(ReadOnly | Unbuffered);

    return platform::HttpRequest{.url = url,
                                 .method = "POST",
                                 .contentType = "multipart/form-data; boundary=" + boundary,
                                 .body = body,
                                 .bodySize =
                                     body->m_head.size() + body->m_fileBytesLeft + body->m_tail.size()};
}

qint64 MultipartBody::readData(char *data, qint64 maxSize)
{
    if (!m_head.atEnd())
        return m_head.read(data, maxSize);
    if (m_fileBytesLeft == 0)
        return m_tail.read(data, maxSize);

    // The length has been announced, so a file that has shrunk since is an error.
    const qint64 count = m_file.read(data, std::min(maxSize, m_fileBytesLeft));
    if (count <= 0)
        return -1;
    m_fileBytesLeft -= count;
    return count;
}
