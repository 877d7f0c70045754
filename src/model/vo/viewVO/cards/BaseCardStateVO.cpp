/*
 * Carries a card from the moment an editor takes it to its save or its clearing. startEditing
 * notes the opening text and address, which hasUnsavedWork later compares with the buffer of a
 * changed card. save starts the upload of a new card and sends a changed one to the save command.
 * Leaving the editor starts a timer that drops the buffer, and coming back or taking another card
 * stops it.
 */
#include "model/vo/viewVO/cards/BaseCardStateVO.h"

#include "controller/command/cards/SaveCardCommands.h"
#include "controller/command/upload/UploadCommands.h"
#include "controller/utils/StringUtils.h"

using namespace std::chrono_literals;

void BaseCardStateVO::startEditing(std::shared_ptr<MessageChangeVO> buffer)
{
    // A clearing still pending from the last visit would otherwise drop the new buffer within a
    // second.
    m_clearing.stop();
    setChangingCardVO(std::move(buffer));
    m_openedDescription = m_changingCardVO ? m_changingCardVO->description() : QString();
    m_openedLink = m_changingCardVO ? m_changingCardVO->link() : QString();
}

void BaseCardStateVO::save()
{
    if (!m_changingCardVO)
        return;
    escapeDescription();
    if (m_changingCardVO->isNewMessage()) {
        kit::Commands::run<UploadCardMediaCommand>(this);
        goBack();
    } else {
        sendThrough(kit::commandClass<SaveCardCommand>);
    }
}

bool BaseCardStateVO::hasUnsavedWork() const
{
    if (!m_changingCardVO)
        return false;
    const MessageChangeVO &card = *m_changingCardVO;
    if (!card.isNewMessage()) {
        return !StringUtils::isSentAlike(card.description(), m_openedDescription)
               || !StringUtils::isSentAlike(card.link(), m_openedLink);
    }
    const auto isWritten = [](const QString &text) { return !StringUtils::isBlank(text); };
    const PollVO &poll = *card.pollVO();
    const bool isAnswered = std::ranges::any_of(poll.pollVotesCopy(),
                                                [&](const auto &vote) { return isWritten(vote->answer()); });
    // The record alone proves no pick, since the wall gives a new buffer one before anything is
    // picked; only a file in it counts.
    const UploadingFileVO *picked = card.uploadingFileVO().get();
    return isWritten(card.description()) || isWritten(card.link()) || isWritten(poll.question()) || isAnswered
           || (picked && !picked->file().isEmpty());
}

void BaseCardStateVO::onActive()
{
    BaseSendingStateVO::onActive();
    m_clearing.stop();
}

void BaseCardStateVO::onInactive()
{
    BaseSendingStateVO::onInactive();
    m_clearing.start(1000ms, [this] { clearViewState(); });
}

void BaseCardStateVO::sendThrough(kit::CommandClass command)
{
    send(std::make_shared<kit::CommandEvent>(command, this, backEvent()));
}

#include "moc_BaseCardStateVO.cpp"
