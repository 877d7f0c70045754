#pragma once

#include "demo-service/DemoService.h"
#include "support/app/AppFixture.h"

// The whole application without a window, on a fake phone that is pointed at a stand-in service:
//
//     demo::DemoService service;
//     Client client(service);
//     client.storeSignIn();
//     client.start();
//     QVERIFY(client.reaches("RoomsView"));
class Client : public AppFixture
{
public:
    // Give it the storage of an earlier client to play a restart.
    explicit Client(demo::DemoService &service,
                    std::shared_ptr<FakeStorage> storage = std::make_shared<FakeStorage>());
    ~Client() override;

    // Before the start: as if that user had signed in during an earlier run.
    void storeSignIn(const QString &email = demo::people::maya);
    void start(const QStringList &arguments = {});
    // A later start with that link, which the phone hands to the client that runs.
    void openLink(const QString &link);
    // Starts signed in, by a link to a seeded room, and waits for its wall.
    [[nodiscard]] bool startInRoom(const QString &room = demo::rooms::garden,
                                   const QString &email = demo::people::maya);

    // The name of the screen that is shown.
    QString view() const;
    // Waits until that screen is shown and the application is not busy.
    [[nodiscard]] bool reaches(const QString &view);
    [[nodiscard]] bool showsToast(const QString &text);
    bool hasLogged(const QString &text) const;
    void pressBack();

    demo::DemoService &service;
};
