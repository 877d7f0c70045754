#include "controller/command/cards/SaveCardCommands.h"

#include "controller/utils/PopupUtil.h"
#include "controller/utils/mixpanel/MixpanelUtil.h"
#include "kit/reflections/TransformerUtil.h"
#include "model/consts/enums/MessageType.h"
#include "model/model/WallModel.h"
#include "model/vo/room/RoomVO.h"
#include "model/vo/viewVO/cards/BaseCardStateVO.h"
#include "model/vo/viewVO/cards/CardsListViewVO.h"

namespace {

// How much of a text that could not be posted the error repeats.
constexpr int QUOTED_LENGTH = 47;

QString quoted(const QString &text)
{
    return text.size() <= QUOTED_LENGTH ? text : text.left(QUOTED_LENGTH) + "...";
}

} // namespace

WallModel &BaseChangeCardCommand::wallModel()
{
    return WallModel::instance();
}

std::shared_ptr<BaseCardStateVO> BaseChangeCardCommand::saveCardStateVO() const
{
    return data().object<BaseCardStateVO>();
}

void BaseChangeCardCommand::execute()
{
    RemoteCommand::execute();
    const auto editor = saveCardStateVO();
    m_card = editor ? editor->changingCardVO() : nullptr;
    m_room = selectedRoom();
    if (!m_card || !m_room)
        return onFaultHandler();
    m_space = m_room->currentGroup();

    if (m_card->isNewMessage()) {
        m_card->escapeTexts();
        post();
    } else {
        service().updateCard(m_room->courseKey(), *m_card, resultHandler(), faultHandler());
    }
}

bool BaseChangeCardCommand::preComplete(const kit::Result &result)
{
    wallModel().setIsCommentSending(false);
    return RemoteCommand::preComplete(result);
}

bool BaseChangeCardCommand::preFault(const kit::Result &result)
{
    wallModel().setIsCommentSending(false);
    return RemoteCommand::preFault(result);
}

void BaseChangeCardCommand::post()
{
    m_place = UnansweredWrites::placeOf(CardsListViewVO::placeOf(m_room->courseId(), m_space->groupId()));
    m_retried = UnansweredWrites::instance().repeatedBy(m_place, Writing::ofCard(*m_card));
    if (m_retried.isEmpty())
        return send();
    const auto onResult = handler([this](const kit::RestResultEvent &reply) { postRest(reply.result); });
    service().getWallCards(m_room->courseKey(), m_space->groupId(), LoadWallCardsVo::NEWEST_PAGE, 0, 0,
                           onResult, faultHandler());
}

void BaseChangeCardCommand::postRest(const QJsonValue &newest)
{
    const auto cards = kit::TransformerUtil::createArray<WallMessageVO>(newest["Cards"]);
    wallModel().cardsListViewVO()->settlePosts(m_place, cards);
    const auto made = UnansweredWrites::madeIn(m_retried, cards);
    if (made.isEmpty())
        return send();
    for (const auto &record : made)
        merge(*std::ranges::find(cards, record.madeAs, &WallMessageVO::uniqueId));

    // What the user typed after posts that came back is sent, and so are those of them that were not made.
    const QString text = Writing::ofCard(*m_card).text;
    const QString rest = UnansweredWrites::withoutMade(text, m_retried, made);
    if (rest.isEmpty())
        return onComplete();
    if (rest != text)
        m_card->setDescription(rest);
    send();
}

void BaseChangeCardCommand::send()
{
    QList<QString> shown;
    for (const auto &card : m_space->wallMessages())
        shown << card->uniqueId();
    saveNewContent();
    m_ticket = UnansweredWrites::instance().open(m_place, Writing::ofCard(*m_card), shown, m_draft);
}

void BaseChangeCardCommand::onFaultHandler(const kit::RestFault &fault)
{
    if (isMadeDespite(fault))
        return onComplete();
    if (fault.isGone() && failIfGone(fault, Writing::ofCard(*m_card).text))
        return;
    // A reply that came says what went wrong there; only with none is the connection to blame.
    failFor(fault, "Command.fail.serverError");
}

bool BaseChangeCardCommand::failIfGone(const kit::RestFault &fault, const QString &unsent)
{
    if (!fault.isGone() || !m_card || !m_room)
        return false;
    if (m_card->isNewMessage()) {
        failAsGone(*m_room, unsent);
        return true;
    }
    // Only polls and tasks have a poll id, and they have no editor for an existing card.
    failAsGone(*m_room, {.feedbackId = m_card->feedbackId(), .mediaId = m_card->mediaId()});
    return true;
}

bool BaseChangeCardCommand::isMadeDespite(const kit::RestFault &fault)
{
    UnansweredWrites &writes = UnansweredWrites::instance();
    // A post that never reached the service was not made; one that only looked whether others were made
    // leaves their records as they were.
    if (!fault.isLost()) {
        writes.close(m_ticket);
        return false;
    }
    return writes.keepUnanswered(m_ticket);
}

void BaseChangeCardCommand::onResultHandler(const QJsonValue &reply)
{
    merge(reply);
    onComplete();
}

void BaseChangeCardCommand::merge(const QJsonValue &reply)
{
    const auto card = kit::TransformerUtil::create<WallMessageVO>(reply.isArray() ? reply[0] : QJsonValue());
    if (!card || !m_space)
        return PopupUtil::showAlert(localeText("Command.AddFeedbackFault"));
    merge(card);
}

void BaseChangeCardCommand::merge(const std::shared_ptr<WallMessageVO> &card)
{
    kit::ObservableList<WallMessageVO> &cards = m_space->wallMessages();
    const auto known = std::ranges::find(cards, card->identity(), &WallMessageVO::identity);
    if (known != cards.end())
        return (*known)->copyProperties(*card);
    MixpanelUtil::trackAddCard();
    cards.append(card);
}

void SaveCardCommand::saveNewContent()
{
    m_savedCourseId = m_room->courseKey();
    m_savedGroupId = m_space->groupId();
    m_savedCardMessage = m_card->description();
    if (isQuickPost())
        m_draft = wallModel().cardsListViewVO()->numberPost();
    service().saveTextCard(m_savedCourseId, *m_card, m_savedGroupId, resultHandler(), faultHandler());
}

bool SaveCardCommand::isQuickPost() const
{
    return m_card && !m_card->isAlert() && m_card->type() == MessageType::TEXT;
}

void SaveCardCommand::onFaultHandler(const kit::RestFault &fault)
{
    if (!isQuickPost())
        return BaseChangeCardCommand::onFaultHandler(fault);
    if (isMadeDespite(fault))
        return onComplete();

    // Back into the space where it was written, which keeps it until the wall shows that space again. When
    // only the look for the posts that it repeats failed, those go back as they came.
    const QString text = m_savedCardMessage.isEmpty() ? m_card->description() : m_savedCardMessage;
    CardsListViewVO &wall = *wallModel().cardsListViewVO();
    if (m_room && m_space) {
        const QString place = CardsListViewVO::placeOf(m_room->courseId(), m_space->groupId());
        const auto posts = m_ticket ? QList<std::pair<int, QString>>{{m_draft, text}}
                                    : UnansweredWrites::asReturned(text, m_retried, wall.numberPost());
        for (const auto &[post, posted] : posts)
            wall.putBackUnsent(place, post, posted);
    }
    // With the room gone, its bar goes too: whatever it holds by now is kept.
    const bool isShown = m_room && m_room == selectedRoom() && m_room->currentGroup() == m_space;
    if (failIfGone(fault, isShown ? wall.cardMessage() : text))
        return;
    fail(localeText("Command.AddCommentFaultWithMessage", {quoted(text)}));
}

void SaveLinkCommand::saveNewContent()
{
    service().saveLink(m_room->courseKey(), *m_card, m_space->groupId(), resultHandler(), faultHandler());
}

void SavePollCommand::saveNewContent()
{
    service().savePoll(m_room->courseKey(), *m_card, m_space->groupId(), resultHandler(), faultHandler());
}

void SavePollCommand::onResultHandler(const QJsonValue &)
{
    CardsListViewVO &wall = *wallModel().cardsListViewVO();
    // The editor returns to a wall without a selected card; a card opened since the editor was left keeps its
    // details.
    if (leadsOn())
        wall.setSelectedWallMessage(nullptr);
    wall.reloadCardsForRoom();
    onComplete();
}

void SaveTaskCommand::saveNewContent()
{
    service().savePollTask(m_room->courseKey(), *m_card, m_space->groupId(), resultHandler(), faultHandler());
}
