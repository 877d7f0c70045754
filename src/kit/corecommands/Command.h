#pragma once

#include "kit/corecommands/Commands.h"

namespace kit {

// One piece of work that ends by completion or by fault, at once or later.
// It lives while something waits to call it back: see handler().
class Command : public std::enable_shared_from_this<Command>
{
public:
    Command() = default;
    virtual ~Command() = default;
    Q_DISABLE_COPY_MOVE(Command)

    // Whether all runs share one instance, which ignores a second event while it runs.
    virtual bool isSingleton() const { return true; }
    bool isRunning() const { return m_event != nullptr; }

    // Each ends the run and starts the follow-up event. On an idle command they do nothing.
    void onComplete(const Result &result = {});
    void onFault(const Result &result = {});

protected:
    virtual void execute() = 0;

    // Answering false keeps the command running.
    virtual bool preComplete(const Result &) { return true; }
    virtual bool preFault(const Result &) { return true; }
    virtual Result prepareCompleteData(const Result &result) { return result; }
    virtual Result prepareFaultData(const Result &result) { return result; }
    // Answering true silences every handler() of this run.
    virtual bool isCalledOff() const { return false; }

    // Null while idle.
    const EventPtr &event() const { return m_event; }
    Data data() const { return m_event ? m_event->data() : Data(); }

    // Wraps the callback of a reply, a dialog or a timer. The wrapper keeps the command alive, and faults it
    // if the callback throws. A callback that has no use for the arguments may leave them out.
    template<class Callback>
    auto handler(Callback callback)
    {
        return [self = shared_from_this(), callback](const auto &...arguments) {
            self->resume([&] {
                if constexpr (std::is_invocable_v<Callback>)
                    callback();
                else
                    callback(arguments...);
            });
        };
    }

    // Runs a chain of commands inside this one, which stays alive for as long as the chain does.
    void runNested(const EventPtr &event);
    // A follow-up for a nested chain that ends this command with the data that reaches it.
    EventPtr finishEvent(bool isResult);
    // Faults, with `interlude` running ahead of the event's own fault event.
    void faultThrough(CommandClass interlude, const Data &data);

private:
    friend class Commands;

    void run(const EventPtr &event, std::shared_ptr<Command> enclosing);
    void resume(const std::function<void()> &callback);
    void end(EventState state, const Result &result, CommandClass interlude = nullptr);

    EventPtr m_event;
    std::shared_ptr<Command> m_enclosing;
};

} // namespace kit
