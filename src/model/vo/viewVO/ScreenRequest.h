#pragma once

#include "kit/corecommands/CommandEvent.h"

#include <QJsonValue>

// The request that a screen sends, whose completion event leads on from that screen: it runs only if the
// screen has not been left first.
class ScreenRequest
{
public:
    // Ignored while the last request is under way.
    void send(const kit::EventPtr &request);
    // A request for what the user has typed, `asked`. While the last one is under way for the same, it goes
    // out no second time, and that one shows the spinner again until it ends. One for something else takes
    // the place of the request under way, which is forgotten.
    void ask(kit::CommandClass command, const kit::Data &data, const kit::EventPtr &completeEvent,
             const QJsonValue &asked);
    // Drops the completion event of the request under way.
    void forget();

private:
    // Weak, since the request holds the screen's state as its data: the running command keeps it alive.
    std::weak_ptr<kit::CommandEvent> m_request;
    QJsonValue m_asked;
};
