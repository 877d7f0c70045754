#pragma once

#include "controller/command/interfaces/UploadObjects.h"
#include "model/consts/AppConst.h"
#include "model/model/UnansweredWrites.h"
#include "model/vo/card/LoadWallCardsVo.h"
#include "model/vo/card/MessageChangeVO.h"
#include "model/vo/space/WallGroupVO.h"
#include "model/vo/viewVO/ComposeDrafts.h"
#include "model/vo/viewVO/ConditionalUpdateViewStateVO.h"

class BaseCardStateVO;
class InvokeDataVO;

// The wall of the open room's current space: the one entry for all that the user does there.
class CardsListViewVO : public ConditionalUpdateViewStateVO, public IDrawingUploadObject
{
    Q_OBJECT
    KIT_QML_TYPE
    // The card whose details, menu or file is open.
    KIT_OBJECT_FIELD(WallMessageVO, selectedWallMessage, setSelectedWallMessage)
    // The compose bar's text for the space shown, which the bar follows as the user types and shows whenever
    // it changes. Sending empties it; each other space keeps its own text meanwhile (see ComposeDrafts).
    KIT_FIELD(QString, cardMessage, setCardMessage)
    KIT_FIELD(bool, isSpacesMenuOpened, setIsSpacesMenuOpened)
    KIT_FIELD(bool, isUsersMenuOpened, setIsUsersMenuOpened)
    // How often the wall asks for new cards while it is shown.
    Q_PROPERTY(int refreshDelay READ refreshDelay CONSTANT)
    // A wall that holds fewer cards than a page has none older to load.
    Q_PROPERTY(int pageCardCount READ pageCardCount CONSTANT)

public:
    CardsListViewVO();

    static int refreshDelay();
    static int pageCardCount() { return AppConst::WALL_PAGE_CARD_COUNT; }

    // The load of that room's current space; none for no room.
    static std::optional<LoadWallCardsVo> getLoadWallVO(const std::shared_ptr<RoomVO> &room,
                                                        int pageNumber = LoadWallCardsVo::NEWEST_PAGE,
                                                        bool attachRoom = false, int loadGroups = 1,
                                                        int loadRoom = 0);

    // Without an open room, these four do nothing.
    Q_INVOKABLE void reloadCardsForRoom();
    void reloadCardsFromNotification();
    Q_INVOKABLE void loadOlderCards();
    Q_INVOKABLE void navigateToSpace(WallGroupVO *space);

    // Whatever leads to another room or space calls this as it starts, which makes every earlier load stale.
    int chooseDestination() { return ++m_destination; }
    int destination() const { return m_destination; }

    // From any other space, back leads to the main one first.
    void goBack() override;
    Q_INVOKABLE void goToCardDetails(WallMessageVO *card);

    Q_INVOKABLE void editRoom();
    Q_INVOKABLE void addNewSpace();
    // Opens the space editor on a copy.
    Q_INVOKABLE void changeSpace(WallGroupVO *space);
    Q_INVOKABLE void createOneToOneSpace(UserVO *user);
    Q_INVOKABLE void loadUsers();
    Q_INVOKABLE void changeUserSpaceStatus(UserVO *user);
    Q_INVOKABLE void inviteUsersToSpace();

    // Each opens an editor on a new card; a picture or a video is picked first, and a cancelled pick opens
    // nothing.
    Q_INVOKABLE void createImageMessage(bool fromGallery);
    Q_INVOKABLE void createVideoMessage();
    Q_INVOKABLE void createTextMessage();
    Q_INVOKABLE void createPollMessage(bool task);
    Q_INVOKABLE void createLinkMessage(bool documentLink);
    // Posts the compose bar's text as a text card, without opening an editor.
    Q_INVOKABLE void addTextCard();
    // The compose bar takes up the text of the open room's current space, and keeps the one that it showed
    // for the space before. The wall calls this whenever it shows another space.
    Q_INVOKABLE void followSpace();
    // Where a post of the compose bar is written.
    static QString placeOf(const QString &courseId, double groupId);
    // Numbers a post of the compose bar as it goes out.
    int numberPost() { return m_drafts.numberPost(); }
    // A post of the compose bar that failed goes back to the space where it was written.
    void putBackUnsent(const QString &place, int post, const QString &text);
    // A post that came back and turned out to have been made leaves the bar; what was typed after it stays.
    void takeBackMade(const QString &place, int post);
    // What a newest page of a space shows settles the posts that went there. Answers those that it shows
    // made, which leave the compose bar.
    QList<UnansweredWrites::Record> settlePosts(const UnansweredWrites::Place &place,
                                                const kit::Items<WallMessageVO> &cards);
    // Takes a card that the service says no longer exists off every space of its room. A reload may have put
    // another object in its place, so it goes by its identity.
    static void takeGoneCard(RoomVO &room, const CardIdentity &card);
    // Opens the editor of the card's kind on its text. Polls and tasks have none.
    Q_INVOKABLE void changeCard(WallMessageVO *card);

    // Whether the card at that row of the current space is the signed-in user's.
    Q_INVOKABLE bool isOwnCardAt(int row) const;

    // These act on the selected card.
    Q_INVOKABLE void getMuteStatus();
    Q_INVOKABLE void changeMuteStatus();
    Q_INVOKABLE void changePublicStatus();
    // Puts the selected card's text on the clipboard.
    Q_INVOKABLE void copyCardText();
    // Unless it is to stay, the wall opens once the card is gone, if the user is still in the card's details.
    Q_INVOKABLE void removeCard(bool stay = true);

    // The wall edits no file of its own: each editor's buffer has its record.
    std::shared_ptr<UploadingFileVO> uploadingFileVO() const override { return nullptr; }
    // A drawing over the picture of the selected card goes to that card's comments, which open.
    void uploadDrawnImage(const QString &file, const QString &tempDir) override;

    void onActive() override;
    void onShow() override;
    void onInactive() override;
    void clearViewState() override;

    // The room whose new cards count as seen when the user leaves the wall backwards.
    std::shared_ptr<RoomVO> previousRoom;
    // The member whom a one-to-one space is asked for, until its command has taken them over.
    std::shared_ptr<UserVO> selectedUser;
    // What the next load asks for.
    std::optional<LoadWallCardsVo> loadInfo;
    // The launch or push target that the opening under way shows, in place of the wall's own plans. Only
    // OpenTargetCommand sets it, as it opens the wall, and the preparation takes it at once.
    std::shared_ptr<InvokeDataVO> target;

    kit::EventPtr changeSpaceStateEvent;
    kit::EventPtr inviteUsersStateEvent;
    kit::EventPtr linkCardStateEvent;
    kit::EventPtr alertCardStateEvent;
    kit::EventPtr pollCardStateEvent;
    kit::EventPtr imageCardStateEvent;
    kit::EventPtr videoCardStateEvent;
    kit::EventPtr fileCardStateEvent;
    kit::EventPtr cardDetailStateEvent;

protected:
    void clearPersistData() override;

private:
    // Describes a load of the open room, and answers whether there is one.
    bool describeLoad(int pageNumber = LoadWallCardsVo::NEWEST_PAGE);

    // Clears the editor's way back, so that it returns to the screen that opens it, and hands it the card.
    static BaseCardStateVO &prepareEditor(const kit::EventPtr &editorEvent,
                                          std::shared_ptr<MessageChangeVO> buffer);
    // A buffer of a new card of that type. Each has an upload record of its own, so that a file still
    // waiting in the upload queue keeps its own description and target.
    static std::shared_ptr<MessageChangeVO> newBuffer(const QString &type);

    int m_destination = 0;
    ComposeDrafts m_drafts;
    // The editor of each kind of card, by type word; built on the first edit.
    QHash<QString, kit::EventPtr> m_editStateEvents;
};
