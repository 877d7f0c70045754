#pragma once

#include "kit/Singleton.h"
#include "kit/rest/RestService.h"

class CredentialsVO;
class MessageChangeVO;
class PollVO;
class RoomVO;
class WallCommentVO;
class WallMessageVO;

// The one gateway to the service's operations. It adds the client key and the device's values to each call.
// Exactly one of a call's handlers runs, later; a fault has been logged by then.
class KamroService final : public QObject
{
    Q_OBJECT
    KIT_SINGLETON(KamroService)

    using OnResult = const kit::ResultHandler &;
    using OnFault = const kit::FaultHandler &;

public:
    // Sign-in and account. The first three answer the sign-in document.
    void registerGoogle(const CredentialsVO &credentials, OnResult onResult = {}, OnFault onFault = {});
    void newerCheckUserNew(const CredentialsVO &credentials, OnResult onResult = {}, OnFault onFault = {});
    void registerNew(const CredentialsVO &credentials, OnResult onResult = {}, OnFault onFault = {});
    // Above 0 when a reminder was sent.
    void forgot(const QString &email, OnResult onResult = {}, OnFault onFault = {});
    void editPersonal(const QString &fullName, OnResult onResult = {}, OnFault onFault = {});
    void savePushToken(OnResult onResult = {}, OnFault onFault = {});
    void logToServer(const QString &text, OnResult onResult = {}, OnFault onFault = {});

    // Rooms. The loads answer arrays of rows.
    void getRoomsLogin(OnResult onResult = {}, OnFault onFault = {});
    void getRooms(OnResult onResult = {}, OnFault onFault = {});
    void getRoomById(const QString &roomKey, OnResult onResult = {}, OnFault onFault = {});
    void getCategories(OnResult onResult = {}, OnFault onFault = {});
    // Each answers above 0 when the room was saved.
    void addNewRoom(const QString &name, const QString &categoryId, OnResult onResult = {},
                    OnFault onFault = {});
    void editRoom(const RoomVO &room, const QString &name, const QString &categoryId, OnResult onResult = {},
                  OnFault onFault = {});
    void removeRoom(const RoomVO &room, OnResult onResult = {}, OnFault onFault = {});
    // 1 when the user has left.
    void leaveKamro(const RoomVO &room, OnResult onResult = {}, OnFault onFault = {});
    // The room's key, or "-1" for a wrong code.
    void joinRoom(const QString &code, OnResult onResult = {}, OnFault onFault = {});

    // Cards. Page 0 is the newest and 1 the next older. Answers "Cards", and "Spaces" and "Room" for a flag
    // of 1.
    void getWallCards(const QString &roomKey, double spaceId, double page, int getSpaces, int getRoom,
                      OnResult onResult = {}, OnFault onFault = {});
    // Each of these three answers an array that holds the card.
    void saveTextCard(const QString &roomKey, const MessageChangeVO &buffer, double spaceId,
                      OnResult onResult = {}, OnFault onFault = {});
    void saveLink(const QString &roomKey, const MessageChangeVO &buffer, double spaceId,
                  OnResult onResult = {}, OnFault onFault = {});
    void updateCard(const QString &roomKey, const MessageChangeVO &buffer, OnResult onResult = {},
                    OnFault onFault = {});
    void removeCard(const QString &roomKey, const WallMessageVO &card, OnResult onResult = {},
                    OnFault onFault = {});
    // `isPublic` is the state that the card has now, not the one that it is to get.
    void changePublicStatus(const QString &roomKey, const WallMessageVO &card, bool isPublic,
                            OnResult onResult = {}, OnFault onFault = {});
    // Each answers the card's mute status.
    void getMuteStatus(const QString &roomKey, const WallMessageVO &card, OnResult onResult = {},
                       OnFault onFault = {});
    void changeMuteStatus(const QString &roomKey, const WallMessageVO &card, bool mute,
                          OnResult onResult = {}, OnFault onFault = {});

    // Polls.
    void savePoll(const QString &roomKey, const MessageChangeVO &buffer, double spaceId,
                  OnResult onResult = {}, OnFault onFault = {});
    void savePollTask(const QString &roomKey, const MessageChangeVO &buffer, double spaceId,
                      OnResult onResult = {}, OnFault onFault = {});
    // Each answers the id of the user's vote, which is above 0 once there is one.
    void getPollVotedStatus(const QString &roomKey, double pollId, OnResult onResult = {},
                            OnFault onFault = {});
    void insertPollVote(const QString &roomKey, const PollVO &poll, OnResult onResult = {},
                        OnFault onFault = {});
    // The users' answers, under "Table".
    void getPollStatistics(double pollId, OnResult onResult = {}, OnFault onFault = {});

    // Comments. Answers "Chat", and "Card", "Room" and "Spaces" for a flag of 1.
    void getCommentMultiListDefault(const QString &roomKey, const QString &mediaId, double feedbackId,
                                    double wallKind, double pollId, double lastId, int getCard, int getRoom,
                                    int getSpaces, OnResult onResult = {}, OnFault onFault = {});
    // An array whose first element is the rows older than `lastId`.
    void getCommentListPackage(const QString &roomKey, const QString &mediaId, double feedbackId,
                               double wallKind, double pollId, double lastId, OnResult onResult = {},
                               OnFault onFault = {});
    // 1 when the comment was saved.
    void saveComment(const QString &roomKey, const WallMessageVO &card, const QString &text,
                     OnResult onResult = {}, OnFault onFault = {});
    void changeComment(double commentId, const QString &text, OnResult onResult = {}, OnFault onFault = {});
    void removeComment(const QString &roomKey, const WallMessageVO &card, const WallCommentVO &comment,
                       OnResult onResult = {}, OnFault onFault = {});

    // Members, spaces and invitations.
    void getUsers(const QString &roomKey, double spaceId, OnResult onResult = {}, OnFault onFault = {});
    void joinUserToSpace(const QString &roomKey, double spaceId, const QString &userId,
                         OnResult onResult = {}, OnFault onFault = {});
    void unJoinUserFromSpace(const QString &roomKey, double spaceId, const QString &userId,
                             OnResult onResult = {}, OnFault onFault = {});
    // Answers "Spaces", "Cards" and the space's id, "groupID".
    void createOneToOneSpace(const QString &roomKey, const QString &userKey, OnResult onResult = {},
                             OnFault onFault = {});
    // Each answers the room's spaces.
    void addSpace(const QString &roomKey, const QString &name, OnResult onResult = {}, OnFault onFault = {});
    void changeSpace(const QString &roomKey, double spaceId, const QString &name, OnResult onResult = {},
                     OnFault onFault = {});
    void inviteUser(const QString &roomKey, const QString &emails, OnResult onResult = {},
                    OnFault onFault = {});

signals:
    // A call got no reply, which is worth a line in the server's error log. Never for that line itself.
    void connectionLost();

private:
    using Parameters = QList<std::pair<QString, QJsonValue>>;

    static constexpr bool ALLOW_ERROR_POPUP = false;
    static constexpr bool ALLOW_SERVER_LOGS = true;
    static constexpr bool ALLOW_NATIVE_SERVICE = false;
    // For an operation that has succeeded whatever its reply says.
    static constexpr kit::ResultType UNREAD = kit::ResultType::DEFAULT;
    static constexpr char LOG_OPERATION[] = "LogErrors";

    KamroService();

    static QString clientKey();
    static QString ip();
    static QString runtimeVersion();
    static int firstOpen();

    void call(const QString &operation, kit::ResultType resultType, const Parameters &parameters,
              OnResult onResult, OnFault onFault);
    void callNatively(const QString &operation, const Parameters &parameters, OnResult onResult,
                      OnFault onFault);
    // How the operations on a card's status name the card.
    static Parameters cardStatusParameters(const QString &roomKey, const WallMessageVO &card);
    // One operation removes both: a card for a comment id of 0, else that comment of the card.
    void deleteItem(const QString &roomKey, const WallMessageVO &card, double commentId, OnResult onResult,
                    OnFault onFault);
    void defaultErrorHandler(const QString &operation, const kit::RestFault &fault);

    kit::RestService m_restService;
};
