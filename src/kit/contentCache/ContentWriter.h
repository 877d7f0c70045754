#pragma once

#include "platform/IFileSystem.h"

#include <QObject>
#include <QThreadPool>

namespace kit {

// Turns downloaded pictures into PNG files: one at a time, in the background, since nobody is waiting.
class ContentWriter : public QObject
{
public:
    // Gets the new file's name, which is empty when nothing was written.
    using Handler = std::function<void(const QString &fileName)>;

    explicit ContentWriter(const QDir &folder);
    // Drops the pictures that are still waiting, and reports each file that was written.
    ~ContentWriter() override;

    void write(const QByteArray &bytes, Handler done);

private:
    platform::IFileSystem &m_fileSystem = platform::IFileSystem::instance();
    QString m_folder;
    QThreadPool m_pool;
};

} // namespace kit
