/*
 * Checks which screen the navigator shows, and by what transition, as navigation events run. The
 * fixture turns the navigator's signals into short words such as "PushB", so a whole path reads as
 * one line. States link to a previous state, and that chain decides whether entering one pushes or
 * pops.
 */
#include "kit/corecommands/Command.h"
#include "kit/mobile/navigator/StateViewNavigator.h"
#include "support/FakeDevice.h"

#include <QMetaEnum>

using namespace kit;

namespace {

class Refuse : public Command
{
    void execute() override { onFault(QString("fault data")); }
};

// Three screens and one that cannot be prepared, with a record of what the navigator did.
struct Screens
{
    Screens()
    {
        // Connected before the states are set, so that the first screen is recorded too, as
        // "NoneA".
        QObject::connect(&navigator, &StateViewNavigator::viewReplaced, [this](auto *state, auto transition) {
            shown << QMetaEnum::fromType<decltype(transition)>().valueToKey(int(transition)) + state->view();
        });
        QObject::connect(&navigator, &StateViewNavigator::viewDataChanged,
                         [this](auto *state) { shown << "Data" + state->view(); });
        navigator.setNavigationStates({a, b, c, refused});
    }

    void enter(std::initializer_list<std::shared_ptr<ViewStateVO>> states)
    {
        for (const auto &state : states)
            Commands::run(state->navigationEvent());
    }

    FakeDevice device;
    std::shared_ptr<ViewStateVO> a = std::make_shared<ViewStateVO>("a", "A");
    std::shared_ptr<ViewStateVO> b = std::make_shared<ViewStateVO>("b", "B");
    std::shared_ptr<ViewStateVO> c = std::make_shared<ViewStateVO>("c", "C");
    std::shared_ptr<ViewStateVO> refused = std::make_shared<ViewStateVO>("r", "R", commandClass<Refuse>);
    StateViewNavigator navigator;
    QStringList shown;
};

} // namespace

class NavigationTest : public QObject
{
    Q_OBJECT

private slots:
    void goingBackPopsAndAStateKeepsItsFirstPreviousState()
    {
        Screens screens;

        // Entering c again only changes its data, the refused state leaves no trace, and a pops
        // because it comes before c through b.
        screens.enter({screens.b, screens.c, screens.c, screens.refused, screens.a, screens.c});

        QCOMPARE(screens.shown.join(' '), "NoneA PushB PushC DataC PopA PushC");
        QCOMPARE(screens.c->previousState(), screens.b.get());
        QCOMPARE(screens.a->previousState(), nullptr);
    }

    void faultDataNeverTakesTheStatesPlace()
    {
        Screens screens;

        // A fault's data would normally replace that of the follow-up event; the state must
        // survive it, now and on the next entry.
        Commands::run<Refuse>({}, {}, screens.b->navigationEvent());
        screens.enter({screens.a, screens.b});

        QCOMPARE(screens.shown.join(' '), "NoneA PushB PopA PushB");
    }

    void aRingOfPreviousStatesDoesNotHang()
    {
        Screens screens;
        screens.b->setPreviousState(screens.c.get());
        screens.c->setPreviousState(screens.b.get());

        // From b the chain runs c, b, c and so on without reaching a, so the search has to notice
        // the ring to end.
        QVERIFY(!screens.a->isPreviousForState(*screens.b));
    }

    void anotherObjectOfTheCurrentTypeTakesOver()
    {
        Screens screens;
        const auto twin = std::make_shared<ViewStateVO>("b", "Twin");
        twin->setTitle("own");
        twin->setModel(screens.b->model());
        screens.b->setTitle("first");

        screens.enter({screens.b, twin});

        // The twin has the same type as b, so it takes over b's place, previous state included,
        // without a push, and keeps its own title.
        QCOMPARE(screens.shown.last(), "DataB");
        QCOMPARE(twin->title(), "own");
        QCOMPARE(twin->previousState(), screens.a.get());
        QCOMPARE(twin->model()->getStateByType("b"), twin.get());
        QCOMPARE(twin->subStates(), StateVO::States{screens.b.get()});
        QCOMPARE(screens.b->subStates(), StateVO::States{twin.get()});
    }
};

KAMRO_TEST(NavigationTest)
#include "NavigationTest.moc"
