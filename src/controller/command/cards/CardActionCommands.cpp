#include "controller/command/cards/CardActionCommands.h"

#include "controller/utils/PopupUtil.h"
#include "model/model/WallModel.h"
#include "model/vo/room/RoomVO.h"
#include "model/vo/viewVO/cards/CardsListViewVO.h"
#include "model/vo/viewVO/comments/CardDetailStateVO.h"

std::shared_ptr<CardsListViewVO> CardActionCommand::cardsListViewVO() const
{
    return data().object<CardsListViewVO>();
}

void CardActionCommand::execute()
{
    RemoteCommand::execute();
    m_card = cardsListViewVO()->selectedWallMessage();
    m_room = selectedRoom();
    if (m_room && m_card)
        send(*m_room);
    else
        fail();
}

kit::FaultHandler CardActionCommand::failUnlessGone()
{
    return failWithOrGone("Command.fail.serverError", m_room, m_card->identity());
}

void RemoveCardCommand::send(const RoomVO &room)
{
    const auto space = room.currentGroup();
    const auto onFault = failWith("Command.fail.deleteMessageFault");
    // A card that someone else deleted first is as gone as if this delete had done it.
    service().removeCard(room.courseKey(), *m_card, handler([this, space] { removeFrom(*space); }),
                         handler([this, space, onFault](const kit::RestFaultEvent &event) {
                             event.fault.isGone() ? removeFrom(*space) : onFault(event);
                         }));
}

void RemoveCardCommand::removeFrom(WallGroupVO &space)
{
    // A reload may have put another object in the card's place.
    const auto isTheCard = [this](const WallMessageVO &card) {
        return card.identity() == m_card->identity();
    };
    space.wallMessages().removeIf(isTheCard);

    const auto wall = cardsListViewVO();
    const bool isSelected = wall->selectedWallMessage() && isTheCard(*wall->selectedWallMessage());
    const bool isShown = isSelected && WallModel::instance().cardsDetailViewVO()->isActive();
    if (isSelected)
        wall->setSelectedWallMessage(nullptr);
    // Details of the card, left shown, would now be blank. Once the spinner has hidden the user may have
    // opened them again, whether the delete was sent from them or from the wall: they give way to the wall
    // all the same. A delete that still leads on goes there by its completion.
    const bool isLeftBlank = isShown && !leadsOn();
    PopupUtil::showToast(localeText("Command.deleteCard"));
    onComplete(wall);
    if (isLeftBlank)
        kit::Commands::run(wall->navigationEvent());
}

void ChangePublicStatusCommand::send(const RoomVO &room)
{
    const bool wasPublic = m_card->publicStatus() != "0";
    service().changePublicStatus(room.courseKey(), *m_card, wasPublic, handler([this, wasPublic] {
                                     m_card->setPublicStatus(wasPublic ? "0" : "1");
                                     onComplete(cardsListViewVO());
                                 }),
                                 failUnlessGone());
}

void GetMuteStatusCommand::send(const RoomVO &room)
{
    service().getMuteStatus(
        room.courseKey(), *m_card, statusHandler(), failing([this](const kit::RestFault &fault) {
            m_card->setMuteStatus(-1);
            failForOrGone(fault, "Command.fail.serverError", m_room.get(), m_card->identity());
        }));
}

kit::ResultHandler GetMuteStatusCommand::statusHandler()
{
    return handler([this](const kit::RestResultEvent &reply) {
        m_card->setMuteStatus(kit::toNumber(reply.result));
        onComplete(cardsListViewVO());
    });
}

void ChangeMuteStatusCommand::send(const RoomVO &room)
{
    service().changeMuteStatus(room.courseKey(), *m_card, m_card->muteStatus() == 0, statusHandler(),
                               failUnlessGone());
}
