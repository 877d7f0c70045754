#include "journeys/ComposingJourney.h"

using namespace composing;

// IBus's Hangul engine commits the word again after Qt has committed it, by D-Bus: at once, or on a loaded
// machine well after the action has read and emptied its input and the screen has moved on. Each action takes
// the word once, and the copy lands nowhere, however late it comes.
class HangulComposingJourneyTest : public QObject
{
    Q_OBJECT

private slots:
    // A function for each speed, each well inside QtTest's watchdog on a slow build.
    void anActionTakesTheWordBeingComposed_data() { addRowsOnEachKeyboard(actions().keys(), {Kind::Hangul}); }
    void anActionTakesTheWordBeingComposed() { composing::anActionTakesTheWordBeingComposed(); }
    void anActionTakesTheWordBeingComposedWhenTheCopyIsSlow_data()
    {
        addRowsOnEachKeyboard(actions().keys(), {Kind::SlowHangul});
    }
    void anActionTakesTheWordBeingComposedWhenTheCopyIsSlow()
    {
        composing::anActionTakesTheWordBeingComposed();
    }
};

KAMRO_TEST(HangulComposingJourneyTest)
#include "HangulComposingJourneyTest.moc"
