/*
 * Fills the world with a set of people, rooms, spaces, cards, comments and votes, in one
 * transaction. The steps build on state left by earlier ones: people are kept in a list, rooms and
 * spaces in a hash by name, and one card in a member until its comments follow. Many authors,
 * texts and pictures come from index arithmetic, so they are the same on each run, while times
 * count back from now. What is added after the reads are written is left unread.
 */
#include "demo-service/seed/Seed.h"

#include "demo-service/seed/Names.h"
#include "demo-service/world/World.h"

#include <chrono>

namespace demo {

namespace {

using namespace std::chrono_literals;
using std::chrono::days;

QDateTime ago(std::chrono::seconds span)
{
    return QDateTime::currentDateTimeUtc().addSecs(-span.count());
}

Media drawn(const QString &name, Motif motif, int variant = 0)
{
    return {name, Artwork{motif, variant}};
}

// Writes the story of the demo world in the order in which it happened.
class Seeder
{
public:
    explicit Seeder(World &world)
        : m_world(world)
    {}

    void run()
    {
        addPeople();
        addRooms();
        addGardenHistory();
        addLongThread();
        addEveryKindOfCard();
        addRecentCards();
        addOtherWalls();
        // Marks the cards so far as read by those of the six named people who are in their space,
        // up to the highest comment id in the world. The comparison relies on the six accounts
        // having been added first and so having the lowest ids.
        m_world.db.run(R"(INSERT INTO reads SELECT c.id, m.user, 1, (SELECT max(id) FROM comments)
                          FROM cards c JOIN members m USING (room, space) WHERE m.user <= ?)",
                       {m_people[Priya].id});
        addUnread();
    }

private:
    // The values are indexes into m_people, so their order must be that of the accounts in
    // addPeople.
    enum Person { Maya, Omar, Ana, Noa, Tom, Priya };

    struct Wall
    {
        int roomId;
        int spaceId = mainSpace;
    };

    void addPeople();
    void addRooms();
    void addGardenHistory();
    void addLongThread();
    void addEveryKindOfCard();
    void addRecentCards();
    void addOtherWalls();
    void addUnread();

    Wall room(Person owner, const QString &name, Category category, int memberCount);
    Wall space(Person owner, const QString &name, std::initializer_list<Person> members);
    Card card(Wall wall, int author, const Post &post)
    {
        return m_world.addCard(wall.roomId, wall.spaceId, m_people[author], post);
    }
    void comment(const Card &card, int author, const Post &post)
    {
        m_world.addComment(card, m_people[author], post);
    }
    // The people vote in turn, from `firstVoter` on.
    void votes(const Card &poll, int firstVoter, std::initializer_list<int> answers);

    World &m_world;
    QList<Account> m_people;
    int m_roomCount = 0;
    // Looking up a name that was never stored adds a wall with room 0 instead of failing, so rooms
    // and spaces must be made before their cards. Both share the keys, so a name may be used once.
    QHash<QString, Wall> m_walls; // by the name of the room or space
    // Set by addRecentCards and commented on in addUnread, so that the card is read but those
    // comments are not.
    Card m_beds;
};

void Seeder::addPeople()
{
    const std::pair<const char *, const char *> accounts[] = {
        {"Maya Levin", people::maya}, {"Omar Haddad", people::omar}, {"Ana Ruiz", people::ana},
        {"נועה ברק", people::noa},    {"Tom Becker", people::tom},   {"Priya Nair", people::priya}};
    for (const auto &[name, email] : accounts) {
        m_people.append(m_world.addAccount(name, email));
        m_world.setPassword(m_people.last(), people::password);
    }

    const QStringList firstNames = {"Lena",  "Yusuf", "Clara", "Kenji",  "Sofia", "David",
                                    "Amara", "Jonas", "Mei",   "Rafael", "Ingrid"};
    const QStringList lastNames = {"Okafor", "Novak", "Silva", "Tanaka", "Moreau", "Katz", "Lindqvist"};
    // The largest room takes 57 people from this list. With 11 first and 7 last names, which share
    // no factor, a pair would repeat only after 77 people, so the 51 made here get distinct names
    // and distinct mail addresses.
    for (int i = 0; m_people.size() < 57; ++i) {
        const QString name = firstNames[i % firstNames.size()] + ' ' + lastNames[i % lastNames.size()];
        m_people.append(m_world.addAccount(name, name.toLower().replace(' ', '.') + "@example.org"));
    }

    for (int i = 0; i < m_people.size(); ++i) {
        // Skips Tom at index 4 and each seventh person after, such as 11 and 18, so 8 of the 57
        // have no picture.
        if (i % 7 != Tom)
            m_world.setAvatar(m_people[i], drawn("portrait.jpg", Motif::Portrait, i));
    }
    m_world.content.add("Content/Users/team/Images/", drawn("team.png", Motif::Portrait, 3));
}

void Seeder::addRooms()
{
    using enum Category;
    const Wall garden = room(Maya, rooms::garden, Community, 12);
    space(Maya, spaces::tools, {Omar, Ana, Tom});
    space(Ana, spaces::budget, {Maya});
    // Stored by hand, since addOneToOneSpace takes no name to file it under.
    m_walls[spaces::oneToOne] = {garden.roomId,
                                 m_world.addOneToOneSpace(garden.roomId, m_people[Maya], m_people[Omar])};

    room(Omar, rooms::chess, Club, 8);
    room(Priya, rooms::physics, Course, 31);
    room(Maya, rooms::bridge, Project, 5);
    room(Ana, rooms::parents, School, 24);
    room(Tom, rooms::office, Organization, 57);
    room(Ana, rooms::weekend, Other, 3);
    room(Noa, rooms::hebrew, Club, 6);

    const int society = room(Omar, rooms::longName, Community, 9).roomId;
    m_world.content.add(QString("Content/Users/%1/Courses/%2/").arg(m_people[Omar].uniqueKey).arg(society),
                        drawn("riverside.jpg", Motif::Hills, 1));
    m_world.db.run("UPDATE rooms SET picture = 'riverside.jpg' WHERE id = ?", {society});

    room(Maya, rooms::alone, Other, 1);

    // A count of 0 takes nobody from the list, which would start with Maya.
    const int circle = room(Omar, rooms::toJoin, Club, 0).roomId;
    m_world.addMember(circle, mainSpace, m_people[Ana].id);
    m_world.db.run("UPDATE OR IGNORE rooms SET code = ? WHERE id = ?", {rooms::joinCode, circle});
}

void Seeder::addGardenHistory()
{
    const QStringList crops = {"tomatoes",     "runner beans", "carrots", "leeks",
                               "strawberries", "radishes",     "peas"};
    const QStringList notes = {"Weeded around the %1 this morning.",
                               "The %1 could do with some water, if anyone is passing.",
                               "First %1 of the season are showing 🌱",
                               "Slugs have found the %1 again. Any ideas that do not involve pellets?",
                               "Spread two barrows of compost between the %1.",
                               "Evening light behind the %1"};
    // The cards run from 90 to 20 days ago in steps of two days. Six notes and seven crops give 42
    // pairs, so none of the 36 texts repeats.
    for (int i = 0; i < 36; ++i) {
        Post post{.text = notes[i % notes.size()].arg(crops[i % crops.size()]),
                  .time = ago(days(90 - 2 * i))};
        // Only the evening note has a picture, at 5, 11, 17 and so on up to 35. Of these, 5, 17
        // and 29 leave 1 when divided by 4 and show flowers, the others hills.
        if (i % notes.size() == 5)
            post.media =
                drawn(QString("garden-%1.jpg").arg(i), i % 4 == 1 ? Motif::Flowers : Motif::Hills, i / 6);
        // 5 and 12 share no factor, so the authors go 0, 5, 10, 3, 8 and on through all 12
        // members, with three cards each.
        card(m_walls[rooms::garden], i * 5 % 12, post);
    }
}

void Seeder::addLongThread()
{
    const QStringList weekdays = {"Monday", "Tuesday",  "Wednesday", "Thursday",
                                  "Friday", "Saturday", "Sunday"};
    const QStringList replies = {
        "I can take %1.",
        "Is anyone down for %1 evening?",
        "%1 works for me 👍",
        "Rain is forecast for %1: https://example.org/weather",
        "I am away on %1, sorry. Could somebody swap? The greenhouse needs two full cans.",
        "Done for %1 💧🌻"};
    const Card thread =
        card(m_walls[rooms::garden], Maya, {.text = cards::longThread, .time = ago(days(16))});
    // 66 comments fill two pages of 30 and leave 6 for a third. The authors go 0, 4, 8, 3 and on
    // through nine members, and the times from 360 to 100 hours ago.
    for (int i = 0; i < 66; ++i) {
        const int author = i * 4 % 9;
        Post post{.text = replies[i % replies.size()].arg(weekdays[i % weekdays.size()]),
                  .time = ago(days(15) - i * 4h)};
        // Noa's turns are 3, 12, 21 and so on. The picture turns 11, 23, 35, 47 and 59 do not fall
        // on them, so all five pictures appear.
        if (author == Noa)
            post.text = "אני יכולה להשקות בבוקר 🌿";
        else if (i % 12 == 11)
            post.media = drawn(QString("watered-%1.jpg").arg(i), Motif::Flowers, i / 12);
        comment(thread, author, post);
    }
}

void Seeder::addEveryKindOfCard()
{
    const Wall wall = m_walls[rooms::garden];
    card(wall, Noa, {.text = cards::hebrew, .time = ago(days(12))});
    card(wall, Tom,
         {.text = cards::link, .link = "https://example.org/companion-planting", .time = ago(days(11))});
    card(wall, Ana,
         {.text = cards::documentLink,
          .link = "https://docs.google.com/document/d/spring-meeting",
          .time = ago(days(10))});
    card(
        wall, Maya,
        {.text = cards::pdf, .media = drawn("planting-plan.pdf", Motif::PlantingPlan), .time = ago(days(9))});

    const Card film =
        card(wall, Omar,
             {.text = cards::video, .media = drawn("sunrise.mp4", Motif::Film, 1), .time = ago(days(8))});
    comment(film, Ana,
            {.text = "And the same spot at dusk",
             .media = drawn("dusk.mp4", Motif::Film, 2),
             .time = ago(days(7))});

    // Voting starts with Omar, so Omar and Ana pick the first option, Noa the second, and Maya has
    // no vote.
    votes(card(wall, Maya, {.text = cards::task, .poll = Poll::task(), .time = ago(days(7))}), Omar,
          {0, 0, 1});
    votes(card(wall, Priya,
               {.text = cards::picturePoll,
                .media = drawn("fence.jpg", Motif::Flowers),
                .poll = Poll{.answers = {"Cosmos", "Marigolds", "Poppies", "Lavender", "Sunflowers"},
                             .multiple = true},
                .time = ago(days(6))}),
          Maya, {3, 0, 3, 2, 4, 1, 3});
    // Starting with Ana leaves Maya without a vote, as Names.h says of this poll.
    votes(card(wall, Omar,
               {.text = cards::openPoll,
                .poll = Poll{.answers = {"Yes 🐝", "No", "Next year"}},
                .time = ago(days(5))}),
          Ana, {0, 0, 2, 1});
}

void Seeder::addRecentCards()
{
    const Wall wall = m_walls[rooms::garden];
    card(wall, Maya, {.text = cards::text, .time = ago(days(3))});
    m_beds = card(wall, Omar,
                  {.text = cards::picture, .media = drawn("new-beds.jpg", Motif::Hills), .time = ago(70min)});
}

void Seeder::addOtherWalls()
{
    const std::tuple<const char *, Person, const char *> notes[] = {
        {spaces::tools, Maya, "The shed now has a list on the door. Please sign tools out."},
        {spaces::budget, Ana, "We have 340 left for the season, after the timber."},
        {spaces::oneToOne, Omar, "Could you bring the long hose on Thursday?"},
        {spaces::oneToOne, Maya, "It is already in the car."},
        {rooms::chess, Omar, "Blitz night on Tuesday at seven. Bring a clock if you have one ♟️"},
        {rooms::physics, Priya, "Welcome! Problem sheets appear here every week."},
        {rooms::bridge, Maya, "The load tests passed. Drawings go to the council next week."},
        {rooms::office, Tom, "The third floor is closed on Monday for painting."},
        {rooms::hebrew, Noa, "ברוכים הבאים! המפגש הבא ביום שלישי בשש 🏺"},
        {rooms::longName, Omar, "The footpath is open again as far as the weir."},
        {rooms::toJoin, Ana, "Next month we read short stories. Suggestions welcome 📚"},
    };
    // Lowered by 2h before each use, so the eleven notes run from 58 to 38 hours ago.
    auto age = 60h;
    for (const auto &[wall, author, text] : notes)
        card(m_walls[wall], author, {.text = text, .time = ago(age -= 2h)});
}

// The unread counts in Names.h rest on these lines. For Maya, three comments on m_beds and the new
// poll make the 4 in the garden's main space, and two cards in the tools space bring the garden to
// 6. The parents' room gets 1 and physics 14. The comments on the new poll do not add to the
// count.
void Seeder::addUnread()
{
    comment(m_beds, Ana, {.text = "They look wonderful!", .time = ago(64min)});
    comment(m_beds, Tom, {.text = "Is that the timber from the old fence?", .time = ago(58min)});
    comment(m_beds, Omar, {.text = "Every plank of it 😊", .time = ago(55min)});

    const Card poll =
        card(m_walls[rooms::garden], Ana,
             {.text = cards::poll,
              .poll = Poll{.answers = {"Saturday morning", "Sunday morning", "A weekday evening"}},
              .time = ago(36min)});
    votes(poll, Maya, {0, 0, 0, 1, 1, 2, 0, 1});
    comment(poll, Omar, {.text = "Saturday, before it gets hot.", .time = ago(31min)});
    comment(poll, Maya, {.text = "I can bring the seedlings.", .time = ago(29min)});
    comment(poll, Ana, {.text = "Saturday it is.", .time = ago(20min)});

    card(m_walls[spaces::tools], Tom, {.text = "The wheelbarrow has a new tyre.", .time = ago(5h)});
    card(m_walls[spaces::tools], Omar, {.text = "Spare bean seeds are in the blue tin.", .time = ago(2h)});
    card(m_walls[rooms::parents], Ana,
         {.text = "The museum trip is on the 14th. Packed lunches, please.", .time = ago(3h)});
    for (int sheet = 1; sheet <= 14; ++sheet) {
        // Sheet 1 is 28 hours old and sheet 14 is 2 hours old.
        card(m_walls[rooms::physics], Priya,
             {.text = QString("Worked answer to problem %1 is on the board.").arg(sheet),
              .time = ago(30h - sheet * 2h)});
    }
}

Seeder::Wall Seeder::room(Person owner, const QString &name, Category category, int memberCount)
{
    // Each an hour older than the one before, so that newest first is the order of seeding, however long it
    // takes.
    const int id = m_world.addRoom(m_people[owner], name, category, ago(days(100) + m_roomCount++ * 1h)).id;
    // The list must hold at least memberCount people; 12 takes the six named ones and the next
    // six.
    for (const Account &member : m_people.first(memberCount))
        m_world.addMember(id, mainSpace, member.id);
    return m_walls[name] = {id};
}

// Makes a space in the garden, whoever the owner is. The members are the other people only, as the
// owner is handed to addSpace.
Seeder::Wall Seeder::space(Person owner, const QString &name, std::initializer_list<Person> members)
{
    const int roomId = m_walls[rooms::garden].roomId;
    const int id = m_world.addSpace(roomId, m_people[owner], name);
    for (const Person member : members)
        m_world.addMember(roomId, id, m_people[member].id);
    return m_walls[name] = {roomId, id};
}

void Seeder::votes(const Card &poll, int firstVoter, std::initializer_list<int> answers)
{
    for (int voter = firstVoter; const int answer : answers) {
        // The braces clear every option, so exactly one ends up set. Each number in answers is an
        // option's index from 0, and the next number belongs to the next person in m_people.
        Choice choice{};
        choice[answer] = true;
        m_world.vote(poll, m_people[voter++].id, choice);
    }
}

} // namespace

void seed(World &world)
{
    // One transaction spares SQLite a commit for each insert. An exception in run skips the commit
    // below.
    Transaction transaction(world.db);
    Seeder(world).run();
    transaction.commit();
}

} // namespace demo
