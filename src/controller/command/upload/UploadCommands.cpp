/*
 * Supplies what differs between the kinds of upload: the address, the form fields and what happens
 * after a good reply. Forms are built in layers, each urlVars() starting from its parent's, so a
 * poll also carries the card's fields. Card and poll uploads end in a reload of the cards, comment
 * uploads in a reload of the comments, and an avatar in a change to the stored user.
 */
#include "controller/command/upload/UploadCommands.h"

#include "controller/utils/PopupUtil.h"
#include "controller/utils/appUtil/LaunchParams.h"
#include "controller/utils/logger/Log.h"
#include "model/model/ApplicationModel.h"
#include "model/model/WallModel.h"
#include "model/vo/card/MessageChangeVO.h"
#include "model/vo/comment/ChangeCommentVO.h"
#include "model/vo/viewVO/cards/CardsListViewVO.h"
#include "model/vo/viewVO/comments/CardDetailStateVO.h"

namespace {

QString textOf(const QJsonValue &value)
{
    return kit::toText(value);
}

// Looks up the wall when it runs, so a delayed reload acts on the state of that moment, not on
// that of the upload.
void reloadCards()
{
    WallModel::instance().cardsListViewVO()->reloadCardsForRoom();
}

// The selection is tested when the reload runs, which can be seconds after the reply. If no card
// is selected by then, nothing is loaded.
void reloadComments()
{
    const WallModel &wall = WallModel::instance();
    if (wall.cardsListViewVO()->selectedWallMessage())
        wall.cardsDetailViewVO()->loadComments();
}

} // namespace

QString UploadCardMediaCommand::uploadUrl() const
{
    return LaunchParams::UPLOAD_URL();
}

BaseUploadCommand::Form UploadCardMediaCommand::urlVars() const
{
    const auto card = uploadObject<ICardMediaUploadObject>()->changingVO();
    Form form = BaseUploadCommand::urlVars();
    addTarget(form);
    addRotation(form);
    // These two replace the "0" and the empty text of the common fields.
    form["DoNotif"] = textOf(card->doNotification());
    form["Descc"] = card->description();
    return form;
}

void UploadCardMediaCommand::onUploadFinish(const QString &reply)
{
    reloadWhenReady(reply, reloadCards);
}

QString UploadPollMediaCommand::uploadUrl() const
{
    return LaunchParams::UPLOAD_POLL_IMAGE_URL();
}

BaseUploadCommand::Form UploadPollMediaCommand::urlVars() const
{
    Form form = UploadCardMediaCommand::urlVars();
    // Without a poll the form stays that of a plain card.
    const auto poll = uploadObject<ICardMediaUploadObject>()->changingVO()->pollVO();
    if (!poll)
        return form;

    form["PoolId"] = textOf(poll->pollId());
    form["Question"] = poll->question();
    form["AMultiAnswers"] = textOf(poll->isMultipleAnswer());
    form["ARealtimeResaults"] = textOf(poll->isShareResults());
    form["ARealtimeResaultsP"] = textOf(poll->isShareResultsProfiles());
    // Field names count from 1: the answer at index 0 goes out as "Answ1" and "IsTrue1". All
    // ANSWER_COUNT slots are sent, so answerAt() must give an object for each.
    for (int index = 0; index < PollVO::ANSWER_COUNT; ++index) {
        form["Answ" + textOf(index + 1)] = poll->answerAt(index)->answer();
        form["IsTrue" + textOf(index + 1)] = textOf(poll->answerAt(index)->selected());
    }
    return form;
}

void UploadPollMediaCommand::showUploadCompleteToasts() const
{
    PopupUtil::showToast(localeText("Command.PollImageComplete"));
}

// Unlike the inherited version, this ignores the reply's status and reloads at once.
void UploadPollMediaCommand::onUploadFinish(const QString &)
{
    reloadCards();
}

QString BaseCommentUploadCommand::uploadUrl() const
{
    return LaunchParams::UPLOAD_URL2();
}

BaseUploadCommand::Form BaseCommentUploadCommand::urlVars() const
{
    Form form = BaseUploadCommand::urlVars();
    addTarget(form);
    // With no selected message these three fields are left out, not sent empty.
    if (const auto card = uploadObject<IMessageMediaUploadObject>()->selectedMessageVO()) {
        form["PoolId"] = textOf(card->poolId());
        form["FeedId"] = textOf(card->feedbackId());
        form["MediaId"] = card->mediaId();
    }
    return form;
}

BaseUploadCommand::Form UploadCommentMediaCommand::urlVars() const
{
    Form form = BaseCommentUploadCommand::urlVars();
    addRotation(form);
    form["Descc"] = uploadObject<ICommentMediaUploadObject>()->changeCommentVO()->description();
    return form;
}

void UploadCommentMediaCommand::onUploadFinish(const QString &reply)
{
    reloadWhenReady(reply, reloadComments);
}

void UploadDrawnCommentMediaCommand::showUploadCompleteToasts() const
{
    PopupUtil::showToast(localeText("Command.DrawingComplete"));
}

// Reloads at once, whatever status the reply holds.
void UploadDrawnCommentMediaCommand::onUploadFinish(const QString &)
{
    reloadComments();
}

QString UploadAvatarCommand::uploadUrl() const
{
    return LaunchParams::UPLOAD_AVATAR_URL();
}

// Adds no target, so the form has no "GroupId" or "CourseId".
BaseUploadCommand::Form UploadAvatarCommand::urlVars() const
{
    Form form = BaseUploadCommand::urlVars();
    addRotation(form);
    return form;
}

// The reply itself becomes the avatar, stored as received; isValidReply() has already refused a
// blank one. The base call comes last, so the user is updated and persisted before the upload
// object hears of the finish.
void UploadAvatarCommand::onUploadFinish(const QString &reply)
{
    LogUtil::logToFile("onUploadCompleteData " + reply);
    LoginInfoVO &user = *ApplicationModel::instance().userInfo();
    user.setKamroAvatar(reply);
    user.persist();
    BaseUploadCommand::onUploadFinish(reply);
}
