#pragma once

#include "kit/Singleton.h"
#include "view/component/LateCopy.h"

#include <QObject>

class QInputMethodEvent;

// The copy of a word that the input method commits late, after Qt has committed the word itself, is dropped,
// whichever object has the focus by then and however late it comes. Qt commits the word being composed as the
// focus moves, as a text is pressed, and as an action asks before it reads its input; the Hangul engine then
// commits it again. So the word reaches its text once, and nothing comes back into a text that an action
// has read and emptied.
class LateCommitFilter : public QObject
{
    Q_OBJECT
    KIT_SINGLETON(LateCommitFilter)

public:
    ~LateCommitFilter() override;

    // An event that a blocker took before this could see it, which still tells what the input method
    // composes.
    void follow(const QInputMethodEvent &event) { m_copy.follow(event); }
    // The input method has been reset: the word that it was composing, unseen, may come late too.
    void expectWhatIsComposed() { m_copy.expectWhatIsComposed(); }

protected:
    bool eventFilter(QObject *receiver, QEvent *event) override;

private:
    LateCommitFilter();

    LateCopy m_copy;
};
