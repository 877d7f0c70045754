#include "model/vo/viewVO/cards/BaseCardStateVO.h"

#include "controller/command/cards/SaveCardCommands.h"
#include "controller/command/upload/UploadCommands.h"

using namespace std::chrono_literals;

void BaseCardStateVO::startEditing(std::shared_ptr<MessageChangeVO> buffer)
{
    m_clearing.stop();
    setChangingCardVO(std::move(buffer));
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
