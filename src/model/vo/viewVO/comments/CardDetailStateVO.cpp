/*
 * Loads the comments of the selected card, keeps a compose text for each card and opens the
 * comment editors. Most commands are given this object, so the fields that describe a load are
 * filled before its command starts. An editor likewise gets its buffer before it is opened.
 * Leaving the screen drops the pending request at once and clears the selection a second later,
 * while the drafts stay until clearPersistData().
 */
#include "model/vo/viewVO/comments/CardDetailStateVO.h"

#include "controller/command/comments/CommentCommands.h"
#include "controller/command/comments/GetCardCommentsCommands.h"
#include "controller/command/comments/PollCommands.h"
#include "controller/command/comments/PrepareCardDetailsCommand.h"
#include "controller/command/fileSelect/SelectCommands.h"
#include "controller/command/upload/UploadCommands.h"
#include "kit/androidClipboard/AndroidClipboard.h"
#include "model/consts/enums/AppViewType.h"
#include "model/consts/enums/MessageType.h"
#include "model/model/ApplicationModel.h"
#include "model/model/RoomsModel.h"
#include "model/model/WallModel.h"
#include "model/vo/card/WallMessageVO.h"
#include "model/vo/room/RoomVO.h"
#include "model/vo/viewVO/cards/CardsListViewVO.h"
#include "model/vo/viewVO/comments/ImageCommentStateVO.h"
#include "model/vo/viewVO/comments/TextCommentStateVO.h"
#include "model/vo/viewVO/comments/VideoCommentStateVO.h"
#include "platform/Settings.h"

using kit::Commands;

CardDetailStateVO::CardDetailStateVO()
    : ConditionalUpdateViewStateVO(AppViewType::CARD_DETAIL_VIEW, "CardDetailsView",
                                   kit::commandClass<PrepareCardDetailsCommand>)
{}

bool CardDetailStateVO::describeLoad(bool calculateLastId)
{
    const auto card = selectedMessageVO();
    const auto room = RoomsModel::selectedRoom();
    if (!card || !room)
        return false;

    needUpdate = true;
    // The card supplies the record. The room, the group and the kind of load are written for each
    // request, so that none is left over from an earlier one.
    loadCommentsInfo = card->getLoadCommentsVO();
    loadCommentsInfo->courseKey = room->courseKey();
    loadCommentsInfo->groupId = room->currentGroup()->groupId();
    loadCommentsInfo->calculateLastId = calculateLastId;
    return true;
}

void CardDetailStateVO::runSilently(const kit::EventPtr &event)
{
    // The command reads the flag as it starts, and only then.
    m_isSilent = true;
    Commands::run(event);
    m_isSilent = false;
}

void CardDetailStateVO::loadComments(bool older, bool calculateLastId)
{
    if (!describeLoad(calculateLastId))
        return;
    if (older)
        Commands::run<GetCardCommentsPackageCommand>(this);
    else
        runSilently(kit::commandEvent<UpdateCardCommentsCommand>(this));
}

void CardDetailStateVO::loadCommentsFromNotification()
{
    if (describeLoad(false))
        runSilently(kit::commandEvent<GetCardCommentsDefaultCommand>(this));
}

void CardDetailStateVO::deleteComment()
{
    Commands::run<RemoveCommentCommand>(this);
}

void CardDetailStateVO::copyComment() const
{
    if (m_selectedWallComment)
        ApplicationModel::clipboard().putToClipboard(m_selectedWallComment->messageText());
}

void CardDetailStateVO::sendComment(const QString &text)
{
    // The argument is only checked, not passed on. A call without it sends nothing, since the
    // default text is blank.
    if (!text.trimmed().isEmpty())
        Commands::run<SaveCommentCommand>(this);
}

void CardDetailStateVO::followCard()
{
    const auto card = selectedMessageVO();
    const auto room = RoomsModel::selectedRoom();
    // With no card or room the place is empty, and the bar's text is still handed over for the
    // card before. For example, "abc" typed on one card is kept for it when the next card opens,
    // and comes back on return.
    setCommentMessage(
        m_drafts.moveTo(card && room ? placeOf(room->courseId(), *card) : QString(), m_commentMessage));
}

QString CardDetailStateVO::placeOf(const QString &courseId, const WallMessageVO &card)
{
    const CardIdentity identity = card.identity();
    // An empty part keeps its slash, so the parts never shift: course c1, pool 5, feedback 7 and
    // no media give "c1/5/7/", and media m gives "c1/5/7/m".
    return QStringList{courseId, kit::toText(identity.poolId), kit::toText(identity.feedbackId),
                       identity.mediaId}
        .join('/');
}

void CardDetailStateVO::putBackUnsent(const QString &place, int post, const QString &text)
{
    setCommentMessage(m_drafts.putBack(place, post, text, m_commentMessage));
}

void CardDetailStateVO::takeBackMade(const QString &place, int post)
{
    setCommentMessage(m_drafts.takeBack(place, post, m_commentMessage));
}

QList<UnansweredWrites::Record> CardDetailStateVO::settleComments(const UnansweredWrites::Place &place,
                                                                  const kit::Items<WallCommentVO> &comments)
{
    const auto made = UnansweredWrites::instance().settle(place, comments);
    // The draft number of a record is the post number that takeBackMade() expects. The place is
    // the one that was loaded, which need not be the card shown now.
    for (const auto &record : made)
        takeBackMade(place.where, record.draft);
    return made;
}

void CardDetailStateVO::changeComment(WallCommentVO *comment)
{
    if (!comment)
        return;
    WallModel &wall = WallModel::instance();
    const QString type = comment->getCommentType();
    // Types other than image and video, unknown ones included, open the text editor.
    const std::shared_ptr<BaseCommentStateVO> editor =
        type == MessageType::IMAGE   ? std::shared_ptr<BaseCommentStateVO>(wall.imageCommentStateVO())
        : type == MessageType::VIDEO ? std::shared_ptr<BaseCommentStateVO>(wall.videoCommentStateVO())
                                     : std::shared_ptr<BaseCommentStateVO>(wall.textCommentStateVO());
    const auto buffer = ChangeCommentVO::createFromComment(comment);
    buffer->setUploadingFileVO(m_uploadingFileVO);
    // The buffer is set before the navigation, so that the editor opens on this comment. A
    // clearing still due from the editor's last use leaves it alone, since it compares buffers.
    editor->setChangingCommentVO(buffer);
    Commands::run(editor->navigationEvent());
}

void CardDetailStateVO::pickFor(const std::shared_ptr<BaseCommentStateVO> &editor, const QString &type,
                                kit::CommandClass picker)
{
    const auto buffer = std::make_shared<ChangeCommentVO>(type);
    buffer->setUploadingFileVO(m_uploadingFileVO);
    editor->setChangingCommentVO(buffer);
    // The picker gets the editor as its object, and the navigation event follows once it is done.
    // The buffer has to be in place by then, because the editor gives out the comment through it.
    Commands::run(std::make_shared<kit::CommandEvent>(picker, editor, editor->navigationEvent()));
}

void CardDetailStateVO::uploadNewImage(bool fromGallery)
{
    pickFor(WallModel::instance().imageCommentStateVO(), MessageType::IMAGE,
            fromGallery ? kit::commandClass<MobileSelectGalleryFileCommand>
                        : kit::commandClass<MobileSelectCameraFileCommand>);
}

void CardDetailStateVO::uploadNewVideo()
{
    pickFor(WallModel::instance().videoCommentStateVO(), MessageType::VIDEO,
            kit::commandClass<MobileSelectVideoCommand>);
}

void CardDetailStateVO::changePollAnswer()
{
    if (const auto card = selectedMessageVO())
        Commands::run<ChangeUserPollVoteCommand>(card);
}

void CardDetailStateVO::callAdminVote()
{
    Commands::run<CheckAdminVotedCommand>(this);
}

void CardDetailStateVO::uploadDrawnImage(const QString &file, const QString &tempDir)
{
    // Each drawing has a record of its own, so that several can wait in the queue together.
    m_uploadingFileVO = std::make_shared<UploadingFileVO>(file);
    m_uploadingFileVO->setTempDirectoriesList({tempDir});
    // The field is replaced without a setter, so the signal is sent by hand for QML to follow the
    // new record.
    emit uploadingFileVOChanged();
    Commands::run<UploadDrawnCommentMediaCommand>(this);
}

int CardDetailStateVO::refreshDelay()
{
    // A floor of one second keeps a small or negative setting from causing a stream of loads: 200
    // gives 1000, and 15000 stays.
    return std::max(1000,
                    kit::toInt32(kit::toNumber(platform::setting(platform::Setting::CommentsRefreshMs))));
}

void CardDetailStateVO::onShow()
{
    clearBusyState();
}

void CardDetailStateVO::onActive()
{
    ConditionalUpdateViewStateVO::onActive();
    // Coming back within the second keeps the selected comment and the vote form. The card may be
    // another one by now, so the bar follows it.
    m_clearing.stop();
    followCard();
}

void CardDetailStateVO::onInactive()
{
    ConditionalUpdateViewStateVO::onInactive();
    m_request.forget();
    m_clearing.start(1000ms, [this] { clearViewState(); });
}

void CardDetailStateVO::keepViewState()
{
    m_clearing.stop();
}

void CardDetailStateVO::clearViewState()
{
    setIsPollVoteState(false);
    setSelectedWallComment(nullptr);
}

void CardDetailStateVO::clearPersistData()
{
    needUpdate = true;
    target.reset();
    loadCommentsInfo.reset();
    m_drafts.clear();
    // followCard() passes the bar's text on to the drafts, so a text left here would reach them
    // after they were cleared.
    setCommentMessage({});
    clearViewState();
}

#include "moc_CardDetailStateVO.cpp"
