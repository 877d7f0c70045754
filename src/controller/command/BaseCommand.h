#pragma once

#include "kit/corecommands/Command.h"
#include "kit/rest/RestEvents.h"
#include "model/model/LocaleModel.h"

#include <QPointer>

#include <chrono>

class RoomVO;

// The base of the application's commands. Each run has an instance of its own, and a log-out calls it off.
class BaseCommand : public kit::Command
{
public:
    BaseCommand();

    bool isSingleton() const override { return false; }

protected:
    static std::shared_ptr<RoomVO> selectedRoom();

    // Faults, after logging the message (or the lines in its place) and showing it as a toast.
    void fail(const QString &message = {}, const std::optional<QStringList> &logLines = {});

    // Fails with a text of the locale table, unless no reply came: that the service could not be reached is
    // what the user then needs to hear.
    void failFor(const kit::RestFault &fault, const QString &key);

    // A fault handler that hands the fault to `work`; called without one, as for a reply that is none, it
    // hands it an empty fault.
    auto failing(std::function<void(const kit::RestFault &)> work)
    {
        const auto failing = handler(std::move(work));
        return [failing](const auto &...event) {
            if constexpr (sizeof...(event) == 0)
                failing(kit::RestFault{});
            else
                failing(event.fault...);
        };
    }

    // A fault handler that does failFor(). Called without a fault, it fails with the text.
    auto failWith(const QString &key)
    {
        return failing([this, key](const kit::RestFault &fault) { failFor(fault, key); });
    }

    // Whether completing still leads somewhere. A screen's request loses its way on once the user has left
    // that screen (ScreenRequest); a step of the reply that belongs to that way on is then left out as well.
    bool leadsOn() const { return event() && event()->completeEvent; }

    // Runs `work` after a delay, even if the command has ended by then.
    void later(std::chrono::milliseconds delay, std::function<void()> work);

    bool isCalledOff() const override { return m_session.isNull(); }

private:
    QPointer<QObject> m_session;
};
