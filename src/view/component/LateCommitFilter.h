#pragma once

#include "view/component/LateCopy.h"

#include <QObject>

// While it lives, the second copy of a word that the input method commits late, after Qt has committed the
// word itself, is dropped, whichever object has the focus by then. Qt commits the word being composed as the
// focus moves, as a text is pressed, and as an action asks before it reads its input; the Hangul engine then
// commits it again. So the word reaches its text once, and nothing comes back into a text that an action
// has read and emptied.
class LateCommitFilter : public QObject
{
    Q_OBJECT

public:
    LateCommitFilter();
    ~LateCommitFilter() override;

protected:
    bool eventFilter(QObject *receiver, QEvent *event) override;

private:
    LateCopy m_copy;
};
