#pragma once

#include "platform/IEncryptedStore.h"
#include "platform/Timer.h"

#include <QMap>

namespace QKeychain {
class Job;
}

namespace platform {

// Keeps all items in one entry of the desktop's keyring. The keyring may answer late or never, so what this
// run sets lies over what is stored, and the entry is only ever written straight after it was read.
class LinuxKeyring : public QObject, public IEncryptedStore
{
    Q_OBJECT

public:
    LinuxKeyring();

    void open(std::function<void()> ready) override;
    bool isPersistent() const override { return m_isPersistent; }
    QByteArray item(const QString &name) const override
    {
        return m_changes.value(name, m_stored.value(name));
    }
    void setItem(const QString &name, const QByteArray &value) override;

    // Gives the changes that are on their way a moment to arrive. Runs when the application quits.
    void flush();

signals:
    // The keyring has answered all that was asked of it.
    void settled();

private:
    using Items = QMap<QString, QByteArray>;

    void synchronize();
    void writeChanges();
    void finish(bool hasSucceeded);
    void start(QKeychain::Job *job, std::function<void()> finished);
    void announceReady();

    Items m_stored;
    Items m_changes; // an empty value is a removal
    bool m_isPersistent = false;
    bool m_isBusy = false;
    bool m_hasNewChanges = false;
    std::function<void()> m_ready;
    Timer m_patience;
};

} // namespace platform
