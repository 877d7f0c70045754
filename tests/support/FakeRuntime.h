/*
 * Answers the application's questions from public fields that a test can change, and notes its
 * requests in others without carrying them out. The constructor fills in the Android description
 * through play(), and a later play("ios") exchanges it.
 */
#pragma once

#include "platform/IRuntime.h"
#include "support/Test.h"

// An Android phone, until a test says otherwise. The test raises its events by emitting the signals.
class FakeRuntime : public platform::IRuntime
{
public:
    FakeRuntime() { play("android"); }

    // Replaces the whole of `phone`, so a test's own changes to it must come afterwards. The other
    // fields stay as they are. Any name except "ios" gives the Android phone.
    void play(const QString &device)
    {
        const bool isIos = device == "ios";
        phone = {.manufacturer = isIos ? "Test iOS" : "Test Android",
                 .version = isIos ? "IOS 1,0" : "AND 1,0",
                 .os = isIos ? "iPhone OS" : "Linux",
                 .cpuArchitecture = "ARM",
                 .screenResolution = {360, 640}};
    }

    platform::Capabilities capabilities() const override { return phone; }
    QVariantMap launchParameters() const override { return parameters; }
    QUrl mainFileUrl() const override { return QUrl::fromLocalFile(test::builtFile("kamro")); }
    QString applicationVersion() const override { return version; }
    QSize stageSize() const override { return stage; }

    bool openUrl(const QUrl &url) override
    {
        // Noted even when `opensUrls` is false, so a test can see an attempt that failed.
        openedUrls << url;
        return opensUrls;
    }

    void setClipboardText(const QString &text) override { clipboard = text; }
    void moveToBackground() override { isInBackground = true; }
    void quit() override { hasQuit = true; }

    platform::Capabilities phone;
    QVariantMap parameters;
    QString version = "1.2.3";
    // Starts equal to the screen resolution that play() sets, but is separate from it: changing
    // one leaves the other.
    QSize stage{360, 640};

    QList<QUrl> openedUrls;
    bool opensUrls = true; // false for a phone with nothing on it that takes them
    QString clipboard;
    // Nothing here sets this back to false; a test that plays a return to the foreground has to do
    // so.
    bool isInBackground = false;
    bool hasQuit = false;
};
