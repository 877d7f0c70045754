#pragma once

#include "kit/corecommands/Data.h"

namespace kit {

class Command;
class CommandEvent;

using EventPtr = std::shared_ptr<CommandEvent>;

// Names a class of command, by the function that makes one.
using CommandClass = std::shared_ptr<Command> (*)();

template<class T>
inline constexpr CommandClass commandClass =
    []() -> std::shared_ptr<Command> { return std::make_shared<T>(); };

enum class EventState { NONE, RUNNING, COMPLETE, FAULT };

// A command to run, its input, and what runs after it. An event may be shared, and run again and again.
class CommandEvent
{
public:
    explicit CommandEvent(CommandClass command, Data data = {}, EventPtr completeEvent = {},
                          EventPtr faultEvent = {})
        : completeEvent(std::move(completeEvent))
        , faultEvent(std::move(faultEvent))
        , m_command(command)
        , m_data(std::move(data))
    {}
    virtual ~CommandEvent() = default;
    Q_DISABLE_COPY_MOVE(CommandEvent)

    CommandClass command() const { return m_command; }
    virtual Data data() const { return m_data; }
    virtual void setData(Data data) { m_data = std::move(data); }

    EventState state = EventState::NONE;
    EventPtr completeEvent;
    EventPtr faultEvent;

private:
    CommandClass m_command;
    Data m_data;
};

template<class T>
EventPtr commandEvent(Data data = {}, EventPtr completeEvent = {}, EventPtr faultEvent = {})
{
    return std::make_shared<CommandEvent>(commandClass<T>, std::move(data), std::move(completeEvent),
                                          std::move(faultEvent));
}

} // namespace kit
