#pragma once

#include "demo-service/DemoService.h"

#include <QMetaType>
#include <QStringList>

#include <chrono>
#include <functional>

class CardDetailStateVO;
class CardsListViewVO;
class Client;
class RoomListViewVO;
class RoomVO;
class WallMessageVO;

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

// Stops the wall's and the comments' own refreshes, so that only the faults of a case call again.
void holdRefreshes(bool hold);
// Sets the next call of the operation or handler up to meet the fault.
void script(demo::DemoService &service, const QString &name, Fault fault);
// Lets the faulting call end: the idle time-out passes for silence.
void endIt(Fault fault);
// Lets that much time pass on the client's clock while the service trickles its reply to `name` in, a byte
// every few seconds: the connection stays under the idle limit, and the request outlives the spinner.
void trickleFor(demo::DemoService &service, const QString &name, std::chrono::milliseconds time);

// The toasts, and the messages of the pop-ups that are open.
QStringList shown(const Client &client);
void forget(Client &client);
// The faults that the service facade has logged so far.
int loggedFaults();
bool isBusy();
// Lets the client take in every reply that is on its way, and those of whatever they lead it to ask, but for
// the requests that the service still holds. False if more are still out after a generous while.
[[nodiscard]] bool answered(int held = 0);

// What the user sees once a late reply would have arrived: the screen, the room, the space, the card shown
// and its comments, the wall's cards, the room's members as the members panel lists them, the user's own
// picture, what the sign-in forms hold, and whose client key the application has and the phone keeps.
QString scene(const Client &client);
// A request that is still held keeps the spinner up, so this waits for the screen alone.
bool shows(const Client &client, const QString &view);

// What the user types, where a case lets them type.
inline constexpr char TYPED[] = "Typed ✓ טקסט";

CardsListViewVO &wall();
CardDetailStateVO &details();
RoomListViewVO &roomsList();
// On the wall that is shown, by its text.
std::shared_ptr<WallMessageVO> card(const QString &text);
// On the rooms list, by its name.
std::shared_ptr<RoomVO> room(const QString &name);

// Where a case starts, once for all its faults, or where the user goes while a reply is late.
using Setup = std::function<bool(Client &)>;

bool inGarden(Client &client);
bool atCard(Client &client, const QString &text);
bool atRooms(Client &client);
// From the wall, back to the rooms and into another room; from the details, back to the wall and into
// another card.
Setup toRoom(const QString &name);
Setup toCard(const QString &text);

} // namespace faults

Q_DECLARE_METATYPE(faults::Setup)
