/*
 * Checks how JSON objects are kept as files under data/kamro of a scratch desktop, and what
 * happens when a file is damaged, cannot be opened or cannot be written in full. Each test makes
 * its own ScratchDesktop before it touches a store, so it begins without stored content.
 */
#include "platform/linux/LinuxLocalStore.h"

#include "support/ScratchDesktop.h"
#include "support/Test.h"

#include <csignal>
#include <sys/resource.h>

using platform::LinuxLocalStore;

class LinuxLocalStoreTest : public QObject
{
    Q_OBJECT

    const QJsonObject m_content{{"name", "מאיה"}};

private slots:
    void keepsEachStoreInAPrivateFileOfItsFolder()
    {
        const ScratchDesktop desktop;
        // Each step uses a new store, so the content can only come back from disk. The "../" in
        // the name must not lead out of the folder: the file is looked for in data/kamro itself.
        QCOMPARE(LinuxLocalStore().read("../user"), QJsonObject());

        QVERIFY(LinuxLocalStore().write("../user", m_content));

        QCOMPARE(LinuxLocalStore().read("../user"), m_content);
        const QFileInfoList files =
            QDir(desktop.path("data/kamro")).entryInfoList(QDir::Files | QDir::Hidden);
        QCOMPARE(files.size(), 1);
        // Qt reports the rights of the current user beside those of the owner, so a file that its
        // owner alone may read and write shows all four flags.
        QCOMPARE(files[0].permissions(),
                 QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser);
    }

    void setsADamagedStoreAside()
    {
        const ScratchDesktop desktop;
        desktop.write("data/kamro/user.json", "{\"name\": \"Ma");
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("set aside"));
        LinuxLocalStore store;

        QCOMPARE(store.read("user"), QJsonObject());
        QVERIFY(store.write("user", m_content));

        QCOMPARE(store.read("user"), m_content);
        // The damaged text is 12 bytes long, so it was set aside whole.
        QCOMPARE(QFileInfo(desktop.path("data/kamro/user.json.damaged")).size(), 12);
    }

    void aStoreThatCannotBeOpenedIsNotTakenForEmpty()
    {
        const ScratchDesktop desktop;
        // Creates a folder called user.json, which cannot be opened as a file. The read must then
        // give no object at all, where a missing file gives an empty one.
        desktop.write("data/kamro/user.json/in-the-way", {});

        QVERIFY(!LinuxLocalStore().read("user"));
    }

    void aFullDiskLeavesTheOldContent()
    {
        const ScratchDesktop desktop;
        LinuxLocalStore store;
        QVERIFY(store.write("user", m_content));

        rlimit unlimited{};
        getrlimit(RLIMIT_FSIZE, &unlimited);
        // Lowers the soft limit only and keeps the hard one, so the old value can be restored. The
        // 200 letters cannot fit into 100 bytes.
        const rlimit full{100, unlimited.rlim_max};
        // Going over the limit raises SIGXFSZ, which ends the process by default; ignored, it
        // makes the write fail with an error instead.
        std::signal(SIGXFSZ, SIG_IGN);
        setrlimit(RLIMIT_FSIZE, &full);
        const bool isWritten = store.write("user", {{"name", QString(200, 'x')}});
        // Restored before the checks, which may return early and would leave the limit on all
        // later writes.
        setrlimit(RLIMIT_FSIZE, &unlimited);

        QVERIFY(!isWritten);
        QCOMPARE(store.read("user"), m_content);
        QCOMPARE(QDir(desktop.path("data/kamro")).entryList(QDir::Files), QStringList{"user.json"});
    }
};

KAMRO_TEST(LinuxLocalStoreTest)
#include "LinuxLocalStoreTest.moc"
