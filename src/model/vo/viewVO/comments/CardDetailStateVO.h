#pragma once

#include "controller/command/interfaces/ISilentControlObject.h"
#include "controller/command/interfaces/UploadObjects.h"
#include "model/model/UnansweredWrites.h"
#include "model/vo/UploadingFileVO.h"
#include "model/vo/comment/LoadWallCommentsVo.h"
#include "model/vo/comment/WallCommentVO.h"
#include "model/vo/viewVO/ComposeDrafts.h"
#include "model/vo/viewVO/ConditionalUpdateViewStateVO.h"
#include "model/vo/viewVO/ScreenRequest.h"
#include "platform/Timer.h"

class BaseCommentStateVO;
class InvokeDataVO;

// The selected card in full, with its comments. The card is always the one selected on the wall.
class CardDetailStateVO : public ConditionalUpdateViewStateVO,
                          public IDrawingUploadObject,
                          public ISilentControlObject
{
    Q_OBJECT
    KIT_QML_TYPE
    Q_MOC_INCLUDE("model/vo/card/WallMessageVO.h")
    Q_PROPERTY(UploadingFileVO *uploadingFileVO READ uploadingFileRecord NOTIFY uploadingFileVOChanged)
    // The compose bar's text for the card shown, which the bar follows as the user types and shows whenever
    // it changes. Each other card keeps its own text meanwhile (see ComposeDrafts).
    KIT_FIELD(QString, commentMessage, setCommentMessage)
    KIT_OBJECT_FIELD(WallCommentVO, selectedWallComment, setSelectedWallComment) // the one pressed and held
    KIT_FIELD(bool, isPollVoteState, setIsPollVoteState)    // the vote form shows in place of the thread
    Q_PROPERTY(int refreshDelay READ refreshDelay CONSTANT) // between background loads of the thread

public:
    CardDetailStateVO();

    // The newest page, silently, unless it is an older page. `calculateLastId` asks only for newer comments.
    Q_INVOKABLE void loadComments(bool older = false, bool calculateLastId = false);
    void loadCommentsFromNotification();
    Q_INVOKABLE void deleteComment();
    // Puts the text of the comment pressed and held on the clipboard.
    Q_INVOKABLE void copyComment() const;
    // Sends `commentMessage`, unless the text is blank.
    Q_INVOKABLE void sendComment(const QString &text = {});
    // The compose bar takes up the text of the card shown, and keeps the one that it showed for the card
    // before.
    Q_INVOKABLE void followCard();
    // Where a comment of the compose bar is written.
    static QString placeOf(const QString &courseId, const WallMessageVO &card);
    // Numbers a comment of the compose bar as it goes out.
    int numberPost() { return m_drafts.numberPost(); }
    // A comment that failed goes back to the card where it was written.
    void putBackUnsent(const QString &place, int post, const QString &text);
    // A comment that came back and turned out to have been made leaves the bar; what was typed after it
    // stays.
    void takeBackMade(const QString &place, int post);
    // What a load of a card's newest comments shows settles the comments that went there. Answers those that
    // it shows made, which leave the compose bar.
    QList<UnansweredWrites::Record> settleComments(const UnansweredWrites::Place &place,
                                                   const kit::Items<WallCommentVO> &comments);
    Q_INVOKABLE void changeComment(WallCommentVO *comment);
    Q_INVOKABLE void uploadNewImage(bool fromGallery = true);
    Q_INVOKABLE void uploadNewVideo();
    Q_INVOKABLE void changePollAnswer();
    Q_INVOKABLE void callAdminVote();

    void uploadDrawnImage(const QString &file, const QString &tempDir) override;
    std::shared_ptr<UploadingFileVO> uploadingFileVO() const override { return m_uploadingFileVO; }
    bool isSilent() const override { return m_isSilent; }
    static int refreshDelay();

    void onShow() override;
    void onActive() override;
    void onInactive() override;
    void clearViewState() override;
    // Calls off the clearing that leaving the screen has set, for an opening that has begun.
    void keepViewState();
    // Runs a request on the card shown whose completion leads on from this screen: it is dropped once the
    // user has left. Ignored while the last one is under way.
    void sendFromHere(const kit::EventPtr &request) { m_request.send(request); }

    std::shared_ptr<LoadWallCommentsVo> loadCommentsInfo;
    // The card that a launch or push target names, for the opening under way. Only OpenTargetCommand sets
    // it, as it opens the details, and the preparation takes it at once.
    std::shared_ptr<InvokeDataVO> target;

    kit::EventPtr textCommentStateEvent;
    kit::EventPtr imageCommentStateEvent;
    kit::EventPtr videoCommentStateEvent;

signals:
    void uploadingFileVOChanged();

protected:
    void clearPersistData() override;

private:
    UploadingFileVO *uploadingFileRecord() const { return m_uploadingFileVO.get(); }
    // A request for the card shown; false when no card or room is open.
    bool describeLoad(bool calculateLastId);
    void runSilently(const kit::EventPtr &event);
    // Opens the editor of new picture or video comments once the picker has filled it.
    void pickFor(const std::shared_ptr<BaseCommentStateVO> &editor, const QString &type,
                 kit::CommandClass picker);

    bool m_isSilent = false;
    std::shared_ptr<UploadingFileVO> m_uploadingFileVO = std::make_shared<UploadingFileVO>();
    platform::Timer m_clearing;
    ScreenRequest m_request;
    ComposeDrafts m_drafts;
};
