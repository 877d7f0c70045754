/*
 * Reads and writes each store as a whole JSON file. A missing or damaged store reads as an empty
 * object, while one that cannot be read gives nullopt, so that a caller can tell it from an empty
 * one. Writing goes through QSaveFile, which leaves the old file in place until the commit.
 */
#include "platform/linux/LinuxLocalStore.h"

#include <QJsonDocument>
#include <QSaveFile>
#include <QUrl>

namespace platform {

namespace {

constexpr QFile::Permissions OWNER_ONLY = QFile::ReadOwner | QFile::WriteOwner;

void setAside(QFile &file)
{
    const QString aside = file.fileName() + ".damaged";
    qWarning("A damaged store is set aside as %s", qUtf8Printable(aside));
    // rename() does not overwrite, so the earlier copy has to go first.
    QFile::remove(aside);
    file.rename(aside);
}

} // namespace

std::optional<QJsonObject> LinuxLocalStore::read(const QString &name)
{
    QFile file(pathOf(name));
    if (!file.exists())
        return QJsonObject();
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray text = file.readAll();
    if (file.error() != QFile::NoError)
        return std::nullopt;

    const QJsonDocument document = QJsonDocument::fromJson(text);
    // An empty file counts as damaged too, since it holds no object.
    if (!document.isObject())
        setAside(file);
    return document.object();
}

bool LinuxLocalStore::write(const QString &name, const QJsonObject &content)
{
    if (!m_folder.exists() && m_folder.mkpath("."))
        QFile::setPermissions(m_folder.path(), OWNER_ONLY | QFile::ExeOwner);

    // Flushed by hand: commit() does not notice when the last buffer fails to fit on the disk.
    const QByteArray text = QJsonDocument(content).toJson(QJsonDocument::Compact);
    QSaveFile file(pathOf(name));
    return file.open(QIODevice::WriteOnly) && file.setPermissions(OWNER_ONLY)
           && file.write(text) == text.size() && file.flush() && file.commit();
}

QString LinuxLocalStore::pathOf(const QString &name) const
{
    // The encoding keeps a slash from leading into another folder: "a/b" becomes "a%2Fb.json".
    return m_folder.filePath(QUrl::toPercentEncoding(name) + ".json");
}

} // namespace platform
