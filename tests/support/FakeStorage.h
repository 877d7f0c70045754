/*
 * Backs files, local stores and secrets with one shared FakeStorage, so the data outlives the
 * fakes that wrote it. Each fake needs its `storage` pointer set before use, which FakeDevice does
 * as it is built. When the last owner lets go, the temporary directory is deleted with its files.
 */
#pragma once

#include "platform/IEncryptedStore.h"
#include "platform/IFileSystem.h"
#include "platform/ILocalStore.h"

#include <QTemporaryDir>

// What a phone keeps while the application is not running. Give two devices the same one to play a restart.
struct FakeStorage
{
    QTemporaryDir directory;
    QHash<QString, QJsonObject> stores;
    QHash<QString, QByteArray> secrets;
};

class FakeFileSystem : public platform::IFileSystem
{
public:
    // Only names a path: the directory itself is not created here, and the same holds for the two
    // below.
    QDir documentsDirectory() const override { return storage->directory.filePath("documents"); }
    QDir cacheDirectory() const override { return storage->directory.filePath("cache"); }
    QDir temporaryDirectory() const override { return storage->directory.filePath("temporary"); }
    void excludeFromBackup(const QString &path) override { excludedFromBackup << path; }

    std::shared_ptr<FakeStorage> storage;
    QStringList excludedFromBackup;
};

class FakeLocalStore : public platform::ILocalStore
{
public:
    std::optional<QJsonObject> read(const QString &name) override
    {
        // A store that was never written reads as an empty object. No value at all means that the
        // store could not be opened.
        return canOpen ? std::optional(storage->stores.value(name)) : std::nullopt;
    }

    bool write(const QString &name, const QJsonObject &content) override
    {
        // A refused write leaves the earlier content in place.
        if (canWrite)
            storage->stores[name] = content;
        return canWrite;
    }

    std::shared_ptr<FakeStorage> storage;
    bool canOpen = true;
    bool canWrite = true;
};

class FakeEncryptedStore : public platform::IEncryptedStore
{
public:
    // Calls back before open() returns, so whatever `ready` uses must be set up before the call.
    void open(std::function<void()> ready) override { ready(); }
    bool isPersistent() const override { return hasKeyring; }
    QByteArray item(const QString &name) const override
    {
        // Without a keyring, items live in this object only and are lost with it, as after a
        // restart. The hash is read as const here, so a missing name gives an empty value and is
        // not inserted.
        return (hasKeyring ? storage->secrets : m_forRun)[name];
    }

    void setItem(const QString &name, const QByteArray &value) override
    {
        auto &items = hasKeyring ? storage->secrets : m_forRun;
        // Storing an empty value deletes the item; item() gives an empty value for it either way.
        if (value.isEmpty())
            items.remove(name);
        else
            items.insert(name, value);
    }

    std::shared_ptr<FakeStorage> storage;
    bool hasKeyring = true;

private:
    QHash<QString, QByteArray> m_forRun;
};
