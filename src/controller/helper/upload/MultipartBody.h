#pragma once

#include "platform/HttpLoader.h"

#include <QBuffer>
#include <QFile>

// A form with one file, which is read from the disk as the form is sent.
class MultipartBody : public QIODevice
{
public:
    // The POST of such a form, with the file in the field "file"; none when the file cannot be read.
    static std::optional<platform::HttpRequest> post(const QUrl &url, const platform::UrlVariables &variables,
                                                     const QString &path);

    bool isSequential() const override { return true; }

protected:
    qint64 readData(char *data, qint64 maxSize) override;
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    QBuffer m_head;
    QFile m_file;
    QBuffer m_tail;
    qint64 m_fileBytesLeft = 0;
};
