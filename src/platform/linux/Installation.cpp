/*
 * Derives what sets one installation apart from another: its data folder, a key computed from user
 * and folder, and random ids kept in the local store.
 */
#include "platform/linux/Installation.h"

#include "platform/ILocalStore.h"

#include <QCryptographicHash>
#include <QRandomGenerator>
#include <QStandardPaths>

#include <array>
#include <unistd.h>

namespace platform {

QDir Installation::dataDirectory()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)).filePath(NAME);
}

QString Installation::key()
{
    // The same folder path under two users gives two keys, and so do two folders of one user. 16
    // hexadecimal digits keep 64 bits of the hash.
    const QByteArray owner = QByteArray::number(getuid()) + dataDirectory().absolutePath().toUtf8();
    return QCryptographicHash::hash(owner, QCryptographicHash::Sha256).toHex().left(16);
}

QString Installation::randomId(const QString &name)
{
    constexpr char store[] = "installation";
    std::optional<QJsonObject> ids = ILocalStore::instance().read(store);
    if (const QString kept = ids ? ids->value(name).toString() : QString(); !kept.isEmpty())
        return kept;

    // 8 numbers of 4 bytes are 32 bytes, hence 64 digits.
    std::array<quint32, 8> random;
    QRandomGenerator::system()->generate(random.begin(), random.end());
    const QString id = QByteArray(reinterpret_cast<const char *>(random.data()), sizeof random).toHex();
    // Without a readable store the id serves this call only, and nothing is written over what the
    // store may hold.
    if (ids) {
        ids->insert(name, id);
        ILocalStore::instance().write(store, *ids);
    }
    return id;
}

} // namespace platform
