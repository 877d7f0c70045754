#pragma once

#include "demo-service/DemoService.h"

#include <QStringList>

class Client;

// The ways in which the service can let a request down, and what the user is shown meanwhile.
namespace faults {

enum class Fault { Status, Closed, Silence, Malformed };

struct Kind
{
    Fault fault;
    const char *name;
};

inline constexpr Kind ALL[] = {{Fault::Status, "status 500"},
                               {Fault::Closed, "closed unanswered"},
                               {Fault::Silence, "silence"},
                               {Fault::Malformed, "malformed body"}};

// Sets the next call of the operation or handler up to meet the fault.
void script(demo::DemoService &service, const QString &name, Fault fault);
// Lets the faulting call end: the idle time-out passes for silence.
void endIt(Fault fault);

// The toasts, and the messages of the pop-ups that are open.
QStringList shown(const Client &client);
void forget(Client &client);
// The faults that the service facade has logged so far.
int loggedFaults();
bool isBusy();

} // namespace faults
