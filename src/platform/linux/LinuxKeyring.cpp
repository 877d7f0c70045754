/*
 * Keeps the keyring entry up to date in cycles: synchronize() reads it, writeChanges() lays
 * m_changes over what was read and writes the result if it differs, and finish() notes the
 * outcome. m_isBusy lets one cycle run at a time; a change set meanwhile raises m_hasNewChanges,
 * from which finish() starts another. open() starts a cycle and reports ready once, at its end or
 * when the patience runs out.
 */
#include "platform/linux/LinuxKeyring.h"

#include "platform/UncaughtErrors.h"
#include "platform/linux/Installation.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QJsonDocument>
#include <QJsonObject>
#include <qt6keychain/keychain.h>

namespace platform {

namespace {

constexpr char SERVICE[] = "Kamro";
constexpr auto OPEN_PATIENCE = 800ms;
constexpr auto FLUSH_PATIENCE = 2s;

// The values are base64 because a JSON string cannot hold arbitrary bytes. The empty text of a
// missing entry gives no items.
QMap<QString, QByteArray> decode(const QString &text)
{
    const QJsonObject object = QJsonDocument::fromJson(text.toUtf8()).object();
    QMap<QString, QByteArray> items;
    for (const QString &name : object.keys())
        items.insert(name, QByteArray::fromBase64(object[name].toString().toLatin1()));
    return items;
}

QString encode(const QMap<QString, QByteArray> &items)
{
    QJsonObject object;
    for (const auto &[name, value] : items.asKeyValueRange())
        object.insert(name, QString(value.toBase64()));
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

} // namespace

LinuxKeyring::LinuxKeyring()
{
    connect(qApp, &QCoreApplication::aboutToQuit, this, &LinuxKeyring::flush);
}

void LinuxKeyring::open(std::function<void()> ready)
{
    m_ready = std::move(ready);
    m_patience.start(OPEN_PATIENCE, [this] { announceReady(); });
    synchronize();
}

void LinuxKeyring::setItem(const QString &name, const QByteArray &value)
{
    // Before a successful read, an item that looks empty may only be unread. Without this check an
    // early removal would be dropped, as its empty value equals what item() answers.
    const bool isKnown = m_isPersistent || m_changes.contains(name);
    if (isKnown && item(name) == value)
        return;
    m_changes.insert(name, value);
    m_hasNewChanges = true;
    synchronize();
}

void LinuxKeyring::flush()
{
    // Quitting is held up only for a cycle under way on a keyring whose last cycle succeeded.
    if (!m_isBusy || !m_isPersistent)
        return;
    // The jobs answer through the event loop, so waiting needs a loop of its own. The timer ends
    // it when settled() does not come in time.
    QEventLoop loop;
    connect(this, &LinuxKeyring::settled, &loop, &QEventLoop::quit);
    callLater(FLUSH_PATIENCE, &loop, [&loop] { loop.quit(); });
    loop.exec(QEventLoop::ExcludeUserInputEvents);
}

void LinuxKeyring::synchronize()
{
    if (std::exchange(m_isBusy, true))
        return;
    auto *job = new QKeychain::ReadPasswordJob(SERVICE);
    start(job, [this, job] {
        // Changes made up to here go into this cycle's write. One made while the write is under
        // way raises the flag again.
        m_hasNewChanges = false;
        // A missing entry is a success without items. Any other error ends the cycle unwritten, as
        // a write would replace the unread items with this run's changes alone.
        if (job->error() != QKeychain::NoError && job->error() != QKeychain::EntryNotFound)
            return finish(false);
        m_stored = decode(job->textData());
        writeChanges();
    });
}

void LinuxKeyring::writeChanges()
{
    Items items = m_stored;
    items.insert(m_changes);
    // The removals stay in m_changes, where they go on hiding the stored value from item().
    items.removeIf([](Items::iterator item) { return item->isEmpty(); });
    if (items == m_stored)
        return finish(true);

    auto *job = new QKeychain::WritePasswordJob(SERVICE);
    job->setTextData(encode(items));
    start(job, [this, job] { finish(job->error() == QKeychain::NoError); });
}

void LinuxKeyring::finish(bool hasSucceeded)
{
    m_isPersistent = hasSucceeded;
    m_isBusy = false;
    // settled() waits for the last cycle, so that flush() does not stop between two.
    if (m_hasNewChanges)
        synchronize();
    else
        emit settled();
    announceReady();
}

// A job deletes itself when it has finished, and must not go before: the keyring's callback points to it.
void LinuxKeyring::start(QKeychain::Job *job, std::function<void()> finished)
{
    job->setKey("items-" + Installation::key());
    job->setInsecureFallback(false);
    connect(job, &QKeychain::Job::finished, this, std::move(finished));
    job->start();
}

void LinuxKeyring::announceReady()
{
    m_patience.stop();
    // Emptied before the call, so that the later of the timer and finish() finds nothing to run.
    if (const auto ready = std::exchange(m_ready, {}))
        UncaughtErrors::guard(ready);
}

} // namespace platform

#include "moc_LinuxKeyring.cpp"
