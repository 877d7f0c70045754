#pragma once

#include "model/vo/card/MessageChangeVO.h"
#include "model/vo/viewVO/spaces/BaseSendingStateVO.h"
#include "platform/Timer.h"

// What the card editors share: the card being written, and its save.
class BaseCardStateVO : public BaseSendingStateVO
{
    Q_OBJECT
    KIT_QML_TYPE
    // Null while no editor holds a card.
    KIT_OBJECT_FIELD(MessageChangeVO, changingCardVO, setChangingCardVO)

public:
    using BaseSendingStateVO::BaseSendingStateVO;

    // Hands the editor a card, which the clearing after its last visit leaves alone.
    void startEditing(std::shared_ptr<MessageChangeVO> buffer);

    // A new picture or video goes to the upload queue, and the editor closes at once. A changed card closes
    // it once the service has it.
    Q_INVOKABLE virtual void save();

    void onActive() override;
    // The card is dropped a second later, unless the editor is opened again first.
    void onInactive() override;
    void clearViewState() override { setChangingCardVO(nullptr); }
    // A new card with a text, an address, a question or an answer, or a picked file; a card that is being
    // changed, once its save would change its text or its address.
    bool hasUnsavedWork() const override;

protected:
    void escapeDescription() { m_changingCardVO->escapeTexts(); }
    static bool isDecriptionValid(const QString &text = {}) { return !text.trimmed().isEmpty(); }
    // Saves through that command, and returns to the opening screen once it completes.
    void sendThrough(kit::CommandClass command);

private:
    platform::Timer m_clearing;
    // What the card that is being changed said as the editor took it.
    QString m_openedDescription;
    QString m_openedLink;
};
