/*
 * Opens the card editors and runs the compose bar. An editor is reached through its event:
 * prepareEditor takes the editor out of the event's data and hands it a buffer, and only then does
 * the event or a pick command run. A post from the compose bar borrows the text editor without
 * opening it and saves at once. The text of the bar goes through m_drafts when the space changes,
 * a post fails or a post proves made, and the answer becomes the new text.
 */
#include "controller/command/cards/SaveCardCommands.h"
#include "controller/command/fileSelect/SelectCommands.h"
#include "controller/utils/StringUtils.h"
#include "model/consts/enums/MessageType.h"
#include "model/model/RoomsModel.h"
#include "model/model/WallModel.h"
#include "model/vo/room/RoomVO.h"
#include "model/vo/viewVO/cards/AlertCardStateVO.h"
#include "model/vo/viewVO/cards/CardsListViewVO.h"

using kit::Commands;

std::shared_ptr<MessageChangeVO> CardsListViewVO::newBuffer(const QString &type)
{
    return MessageChangeVO::createFromType(type, std::make_shared<UploadingFileVO>());
}

BaseCardStateVO &CardsListViewVO::prepareEditor(const kit::EventPtr &editorEvent,
                                                std::shared_ptr<MessageChangeVO> buffer)
{
    // The event's data must be a BaseCardStateVO, for the result is used at once. The editor
    // filled here is thus the same object that the event opens.
    BaseCardStateVO &editor = *editorEvent->data().object<BaseCardStateVO>();
    editor.setPreviousState(nullptr);
    editor.startEditing(std::move(buffer));
    return editor;
}

void CardsListViewVO::createImageMessage(bool fromGallery)
{
    // The buffer is in place before the pick starts, because the pick command works on this editor
    // and gets the event that opens it.
    BaseCardStateVO &editor = prepareEditor(imageCardStateEvent, newBuffer(MessageType::IMAGE));
    if (fromGallery)
        Commands::run<MobileSelectGalleryFileCommand>(&editor, imageCardStateEvent);
    else
        Commands::run<MobileSelectCameraFileCommand>(&editor, imageCardStateEvent);
}

void CardsListViewVO::createVideoMessage()
{
    BaseCardStateVO &editor = prepareEditor(videoCardStateEvent, newBuffer(MessageType::VIDEO));
    Commands::run<MobileSelectVideoCommand>(&editor, videoCardStateEvent);
}

void CardsListViewVO::createTextMessage()
{
    const auto buffer = newBuffer(MessageType::TEXT);
    buffer->setDoNotification(true);
    prepareEditor(alertCardStateEvent, buffer);
    Commands::run(alertCardStateEvent);
}

void CardsListViewVO::createPollMessage(bool task)
{
    // The order of POLL_TYPES matters here: the poll is at 0 and the task at 1.
    prepareEditor(pollCardStateEvent, newBuffer(MessageType::POLL_TYPES.at(task ? 1 : 0)));
    Commands::run(pollCardStateEvent);
}

void CardsListViewVO::createLinkMessage(bool documentLink)
{
    prepareEditor(linkCardStateEvent, newBuffer(MessageType::LINK_TYPES.at(documentLink ? 1 : 0)));
    Commands::run(linkCardStateEvent);
}

void CardsListViewVO::addTextCard()
{
    // A text of spaces and line breaks alone is not posted and stays in the bar.
    if (m_cardMessage.trimmed().isEmpty())
        return;
    const auto buffer = MessageChangeVO::createFromType(MessageType::TEXT);
    buffer->setDescription(StringUtils::escapeCarriageReturn(m_cardMessage));
    buffer->setIsAlert(false);
    // The buffer has taken the text by now. Emptying the bar only after the command had run could
    // wipe a text that putBackUnsent had returned meanwhile.
    setCardMessage({});

    AlertCardStateVO &editor = *WallModel::instance().alertCardStateVO();
    editor.startEditing(buffer);
    // The command reads the flag as it starts, and only then.
    editor.setIsSilent(true);
    Commands::run<SaveCardCommand>(&editor);
    editor.setIsSilent(false);
}

void CardsListViewVO::followSpace()
{
    const auto room = RoomsModel::selectedRoom();
    // m_cardMessage still holds the text of the space before, which moveTo files under that place
    // before its answer replaces it.
    setCardMessage(m_drafts.moveTo(
        room ? placeOf(room->courseId(), room->currentGroup()->groupId()) : QString(), m_cardMessage));
}

QString CardsListViewVO::placeOf(const QString &courseId, double groupId)
{
    // Both parts are needed, as group ids such as 0 recur in each room: course "ab" with a group
    // written as 7 gives "ab/7".
    return courseId + '/' + kit::toText(groupId);
}

void CardsListViewVO::putBackUnsent(const QString &place, int post, const QString &text)
{
    setCardMessage(m_drafts.putBack(place, post, text, m_cardMessage));
}

void CardsListViewVO::takeBackMade(const QString &place, int post)
{
    setCardMessage(m_drafts.takeBack(place, post, m_cardMessage));
}

QList<UnansweredWrites::Record> CardsListViewVO::settlePosts(const UnansweredWrites::Place &place,
                                                             const kit::Items<WallMessageVO> &cards)
{
    const auto made = UnansweredWrites::instance().settle(place, cards);
    // The draft of a record is the number by which m_drafts knows the post.
    for (const auto &record : made)
        takeBackMade(place.where, record.draft);
    return made;
}

void CardsListViewVO::takeGoneCard(RoomVO &room, const CardIdentity &card)
{
    for (const auto &space : room.groups())
        space->wallMessages().removeIf([&](const WallMessageVO &shown) { return shown.identity() == card; });
}

void CardsListViewVO::changeCard(WallMessageVO *card)
{
    if (!card)
        return;
    // The map copies the events as they stand at the first edit, so they must all be assigned by
    // then; one assigned later would not be seen.
    if (m_editStateEvents.isEmpty()) {
        m_editStateEvents =
            MessageType::createMainTypeMap(linkCardStateEvent, alertCardStateEvent, fileCardStateEvent,
                                           imageCardStateEvent, videoCardStateEvent, kit::EventPtr());
    }
    const kit::EventPtr editorEvent = m_editStateEvents.value(card->getMessageType());
    // Types that the map lacks and types mapped to the empty event both end here, before any
    // editor is touched.
    if (!editorEvent)
        return;
    prepareEditor(editorEvent,
                  MessageChangeVO::createFromMessageVO(*card, std::make_shared<UploadingFileVO>()));
    Commands::run(editorEvent);
}
