/*
 * Walks a navigator through three screens and back, and checks which screen is active, in what
 * order the screens are told, and which ones must load their data again. The states and the
 * navigator's signal write to one shared list of notes, so the order between them can be compared
 * as well.
 */
#include "controller/AppViewNavigator.h"
#include "model/vo/viewVO/ConditionalUpdateViewStateVO.h"
#include "support/app/AppFixture.h"

namespace {

// A screen state that notes when its screen comes and goes.
class NotedState : public ConditionalUpdateViewStateVO
{
public:
    NotedState(const QString &type, QStringList &notes)
        : ConditionalUpdateViewStateVO(type, type)
        , m_notes(notes)
    {}

    // The base class runs first in both overrides, so its own handling is kept and the note is
    // only added to it.
    void onActive() override
    {
        ConditionalUpdateViewStateVO::onActive();
        m_notes << "enter " + stateType();
    }

    void onInactive() override
    {
        ConditionalUpdateViewStateVO::onInactive();
        m_notes << "leave " + stateType();
    }

private:
    // A reference to the test's list, which therefore has to outlive the state.
    QStringList &m_notes;
};

} // namespace

class AppViewNavigatorTest : public QObject
{
    Q_OBJECT

private slots:
    void aScreenKeepsItsDataWhileTheUserIsFurtherOnAndLoadsAfterTheyWentBackPastIt()
    {
        const AppFixture app;
        QStringList notes;
        const auto rooms = std::make_shared<NotedState>("ROOMS", notes);
        const auto wall = std::make_shared<NotedState>("WALL", notes);
        const auto details = std::make_shared<NotedState>("DETAILS", notes);
        AppViewNavigator &navigator = AppViewNavigator::instance();
        QObject::connect(&navigator, &AppViewNavigator::screenRequested,
                         [&](BaseViewStateVO *state) { notes << "show " + state->stateType(); });
        // Clears the notes first and returns a copy, so each comparison sees just what one
        // navigation caused.
        const auto enter = [&](const std::shared_ptr<NotedState> &state) {
            notes.clear();
            kit::Commands::run(state->navigationEvent());
            return notes;
        };

        navigator.setNavigationStates({rooms, wall, details});
        QCOMPARE(navigator.activeState(), rooms.get());
        // The request to show the new screen comes before the old one is left and the new one
        // entered.
        QCOMPARE(enter(wall), (QStringList{"show WALL", "leave ROOMS", "enter WALL"}));
        QCOMPARE(enter(details), (QStringList{"show DETAILS", "leave WALL", "enter DETAILS"}));
        // Entering the active screen again must do nothing.
        QCOMPARE(enter(details), QStringList());
        QVERIFY(!rooms->needUpdate && !wall->needUpdate && details->needUpdate);
        QVERIFY(!wall->isActive() && details->isActive() && wall->initialized());

        details->goBack();
        QCOMPARE(navigator.activeState(), wall.get());
        // Going back marks the screen that was left for loading, while the one returned to keeps
        // its data.
        QVERIFY(details->needUpdate && !wall->needUpdate);
        wall->goBack();
        QCOMPARE(navigator.activeState(), rooms.get());
        QVERIFY(wall->needUpdate);

        // Nothing lies before the first screen, so going back from it leaves it active.
        rooms->goBack();
        QCOMPARE(navigator.activeState(), rooms.get());
    }
};

KAMRO_TEST(AppViewNavigatorTest)
#include "AppViewNavigatorTest.moc"
