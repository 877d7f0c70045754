#pragma once

#include "kit/corecommands/CommandEvent.h"

// The request that a screen sends, whose completion event leads on from that screen: it runs only if the
// screen has not been left first.
class ScreenRequest
{
public:
    // Ignored while the last request is under way.
    void send(const kit::EventPtr &request);
    // Drops the completion event of the request under way.
    void forget();

private:
    // Weak, since the request holds the screen's state as its data: the running command keeps it alive.
    std::weak_ptr<kit::CommandEvent> m_request;
};
