/*
 * Calls extension contexts by method name with a list of arguments, then checks the outcome where
 * it lands: the URLs handed to the desktop, the clipboard, the text of a window, or the statuses a
 * context emits. An Extension puts a scratch desktop and a device in place before it asks for the
 * context, and a test then writes the files it needs into that desktop before calling. Results
 * that come after the call, such as a status or a line written by another process, are waited for
 * with the event loop running.
 */
#include "demo-service/DemoService.h"
#include "platform/IExtensions.h"
#include "platform/NativeText.h"
#include "platform/linux/LinuxDevice.h"
#include "support/DisguisedFiles.h"
#include "support/ScratchDesktop.h"
#include "support/Test.h"
#include "support/TestPictures.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>

using namespace platform;

namespace {

// One extension of a real device.
struct Extension
{
    // Only the context is named here, yet the desktop and the device are already built when this
    // runs, because members are initialised in the order of their declaration.
    explicit Extension(const char *id)
        : context(IExtensions::instance().createContext(id))
    {}

    IExtensionContext *operator->() const { return context.get(); }

    // The order of these four members matters. They are destroyed in reverse, so the spy goes
    // before the context it listens to, and the device and the scratch desktop outlast both.
    ScratchDesktop desktop;
    LinuxDevice device;
    std::unique_ptr<IExtensionContext> context;
    // Attached as soon as the context exists, so a status sent during the very first call is
    // recorded too.
    QSignalSpy statuses{context.get(), &IExtensionContext::status};
};

} // namespace

class LinuxExtensionsTest : public QObject
{
    Q_OBJECT

signals:
    // Works as the target of QDesktopServices::setUrlHandler, which invokes a method by its name.
    // A signal can be invoked that way like a slot, so a QSignalSpy on it records the URLs without
    // further code.
    void opened(const QUrl &url);

private slots:
    void opensOnlyFilesThatAreWhereTheyShouldBe()
    {
        const Extension utils(ExtensionId::UTILS);
        utils.desktop.write("Documents/Kamro/a #1.pdf", "%PDF");
        utils.desktop.write("Documents/private.pdf", "%PDF");
        // The space and the "#" have to be escaped in the URL: a bare "#" would start a fragment
        // and cut the name down to "a ".
        const QUrl file = QUrl::fromLocalFile(utils.desktop.path("Documents/Kamro/a #1.pdf"));
        const QSignalSpy urls(this, &LinuxExtensionsTest::opened);
        QDesktopServices::setUrlHandler("file", this, "opened");

        // The first two calls name the same file, once by URL and once relative to the documents
        // folder. The third names a file that exists, but in Documents, one level above
        // Documents/Kamro, and the fourth a file that does not exist, so both are refused.
        const QVariantList answers{utils->call("openWith", {file.toString(), "application/pdf", "Choose"}),
                                   utils->call("openWith2", {"a #1.pdf", "documents"}),
                                   utils->call("openWith2", {"../private.pdf", "documents"}),
                                   utils->call("openWith2", {"absent.pdf", "documents"})};

        // Comes before the checks, because a failing QCOMPARE returns at once and would leave the
        // handler pointing at this object.
        QDesktopServices::unsetUrlHandler("file");
        QCOMPARE(QList<QVariantList>(urls), (QList<QVariantList>{{file}, {file}}));
        QCOMPARE(answers, (QVariantList{true, true, false, false}));
    }

    // The desktop's own opener, here a stand-in first on the path that notes what it is asked, gets only the
    // files that a viewer shows, whatever their names say.
    void onlyWhatAViewerShowsReachesTheDesktop()
    {
        if (!test::isOnDisplay(this))
            return;
        Extension utils(ExtensionId::UTILS);
        // $0 is the path by which the script was started, so its record lands beside it as
        // bin/xdg-open.asked, one argument per line.
        utils.desktop.write("bin/xdg-open", "#!/bin/sh\necho \"$1\" >> \"$0.asked\"\n");
        // The shell has to read the script as well as execute it, so the owner needs both rights.
        QFile::setPermissions(utils.desktop.path("bin/xdg-open"), QFile::ReadOwner | QFile::ExeOwner);
        utils.desktop.set("PATH", utils.desktop.path("bin") + ':' + qEnvironmentVariable("PATH"));
        const QByteArray script = "#!/bin/sh\nrm -rf ~\n";
        const QByteArray page =
            "<!DOCTYPE html><html><body><img src=\"https://example.org/seen\"></body></html>";
        const QByteArray vector = "<?xml version=\"1.0\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\"/>";
        const QByteArray playlist = "#EXTM3U\nhttps://example.org/seen.mp3\n";
        // The same four bytes are used for tool.jar and report.docm, which must be refused, and
        // for minutes.docx and minutes.odt, which must be opened. For these the name decides.
        const QByteArray zip = "PK\x03\x04";
        QList<std::pair<QString, QByteArray>> downloads{
            {"report.desktop", "[Desktop Entry]\nExec=sh\n"},
            {"run.sh", script},
            {"tool.jar", zip},
            {"setup.exe", "MZ\x90"},
            {"abc\u202Efdp.exe", "MZ\x90"},
            {"plan.pdf", "%PDF-1.4\n"},
            {"bed.png", test::pictureBytes({4, 4})},
            {"notes", script},
            {"plan2.pdf", script},
            {"page.html", page},
            {"notes.txt", page},
            {"page.xhtml", "<?xml version=\"1.0\"?>\n<html xmlns=\"http://www.w3.org/1999/xhtml\"/>"},
            {"logo.svg", vector},
            {"logo.png", vector},
            {"logo.svgz", QByteArray("\x1f\x8b\x08\x00", 4)},
            {"radio.m3u", playlist},
            {"radio.m3u8", playlist},
            {"radio.txt", playlist},
            {"radio.pls", "[playlist]\nFile1=https://example.org/seen\n"},
            {"radio.xspf",
             "<?xml version=\"1.0\"?>\n<playlist version=\"1\" xmlns=\"http://xspf.org/ns/0/\"/>"},
            {"report.docm", zip},
            {"report.dotm", zip},
            {"sums.xlsm", zip},
            {"sums.xltm", zip},
            {"slides.pptm", zip},
            {"slides.potm", zip},
            {"seeds.txt", "Seeds for the north beds\n"},
            {"minutes.odt", zip},
            {"minutes.docx", zip},
        };
        QStringList viewable{"plan.pdf", "bed.png", "seeds.txt", "minutes.odt", "minutes.docx"};
        for (const auto &[what, name, content, isViewable] : test::disguisedDownloads()) {
            downloads.append({name, content});
            if (isViewable)
                viewable.append(name);
        }
        qsizetype refused = 0;
        // Each file is announced as application/pdf whatever it holds, so the declared type cannot
        // be what separates the refused files from the opened ones.
        for (const auto &[name, content] : downloads) {
            utils.desktop.write("Documents/Kamro/" + name, content);
            refused +=
                !utils
                     ->call("openWith",
                            {QUrl::fromLocalFile(utils.desktop.path("Documents/Kamro/" + name)).toString(),
                             "application/pdf", "Choose"})
                     .toBool();
        }

        // Gives an empty list while the record does not exist yet, so it can be polled from the
        // start. Skipping empty parts drops the piece after the last newline: "a\nb\n" gives two
        // entries, not three.
        const auto asked = [&] {
            QFile record(utils.desktop.path("bin/xdg-open.asked"));
            return record.open(QIODevice::ReadOnly)
                       ? QString(record.readAll()).split('\n', Qt::SkipEmptyParts)
                       : QStringList();
        };
        const auto opened = [&](const QString &name) {
            return QUrl::fromLocalFile(utils.desktop.path("Documents/Kamro/" + name))
                .toString(QUrl::FullyEncoded);
        };
        // The opener is a process of its own and may write its line after the call has returned,
        // hence the retries.
        QTRY_COMPARE(asked().size(), viewable.size());
        const QStringList was = asked();
        QSet<QString> expected;
        for (const QString &name : viewable)
            expected << opened(name);
        // Compared as sets, because processes started one after another may write in a different
        // order.
        QCOMPARE(QSet(was.begin(), was.end()), expected);
        QCOMPARE(refused, downloads.size() - viewable.size());
    }

    void knowsTheMachine()
    {
        const Extension utils(ExtensionId::UTILS);
        utils.desktop.write("data/applications/mimeinfo.cache",
                            "[MIME Cache]\nx-scheme-handler/one=a.desktop;b.desktop;\n");
        // Scheme "two" has only a default application and "three" only a removed association, so
        // the first can be opened and the second cannot, while "one" is known from the cache
        // alone.
        utils.desktop.write("config/mimeapps.list",
                            "[Default Applications]\nx-scheme-handler/two=a.desktop\n"
                            "[Removed Associations]\nx-scheme-handler/three=a.desktop\n");

        QCOMPARE(utils->call("canOpenUrl", {"one://"}), true);
        QCOMPARE(utils->call("canOpenUrl", {"two://"}), true);
        QCOMPARE(utils->call("canOpenUrl", {"three://"}), false);
        QCOMPARE(utils->call("getId").toString().size(), 16);
        QCOMPARE(utils->call("getId"), utils->call("getId"));
    }

    void writesTheClipboard()
    {
        const Extension clipboard(ExtensionId::CLIPBOARD);

        // The emoji lies outside the Basic Multilingual Plane and takes two UTF-16 code units, so
        // both halves have to arrive in order.
        clipboard->call("putToClipboard", {toCodeUnits("Hi 😀")});

        QCOMPARE(QGuiApplication::clipboard()->text(), "Hi 😀");
    }

    void replacesTheTextOfTheFocusedInputOfAnInactiveWindow()
    {
        Extension text(ExtensionId::NATIVE_TEXT);
        QQmlEngine engine;
        QQmlComponent component(&engine);
        // The nested focus flags make the TextEdit the input that holds the focus within its
        // window, although the window is never shown or activated.
        component.setData("import QtQuick; Window { property alias text: input.text;"
                          " FocusScope { focus: true; TextEdit { id: input; focus: true; text: 'old' } } }",
                          QUrl());
        const std::unique_ptr<QObject> window(component.create());
        text.device.attach(qobject_cast<QWindow *>(window.get()));

        text->call("setTextToFocusedInput", {toCodeUnits("one\n<b>😀")});

        // wait() counts only signals that arrive while it runs, so the status has to follow the
        // call rather than be sent from within it.
        QVERIFY(text.statuses.wait());
        QCOMPARE(text.statuses[0][0], "TextComponentReady");
        // The line break and the "<b>" must come through as plain characters, not as markup.
        QCOMPARE(window->property("text"), "one\n<b>😀");
    }

    void answersEachGetOnce()
    {
        const Extension http(ExtensionId::NATIVE_SERVICE);
        demo::DemoService service({.seeded = false});
        service.answer("good", "שלום");
        service.fail("bad", 503);
        service.drop("dead");
        const auto get = [&](const char *name) {
            return http->call("callGet", {service.url().toString() + name});
        };

        // The value returned by callGet identifies the request: the statuses carry it, and
        // getResponse and getError take it back.
        const QVariant good = get("good"), bad = get("bad"), dead = get("dead");

        QVERIFY(test::waitUntil([&] { return http.statuses.size() == 3; }));
        // The three requests may finish in any order, so the statuses are searched rather than
        // indexed.
        QVERIFY(http.statuses.contains(QVariantList{"RequestFinished", good}));
        QVERIFY(http.statuses.contains(QVariantList{"RequestError", bad}));
        QCOMPARE(http->call("getResponse", {good}), "שלום");
        QCOMPARE(http->call("getError", {bad}).toMap()["code"], 503);
        // A dropped connection yields no HTTP status, so the error carries the code 2032, unlike
        // the 503 that the service itself sent.
        QCOMPARE(http->call("getError", {dead}).toMap()["code"], 2032);
    }
};

KAMRO_TEST(LinuxExtensionsTest)
#include "LinuxExtensionsTest.moc"
