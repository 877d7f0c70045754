#pragma once

#include "kit/collections/FilteredList.h"
#include "model/vo/MaskedSource.h"
#include "model/vo/space/WallGroupVO.h"

// One room, with its spaces and members. The service calls a room a course, and a space a group.
class RoomVO : public BaseIdVO
{
    Q_OBJECT
    KIT_QML_TYPE
    Q_PROPERTY(double numCourceID READ numCourceID NOTIFY courseIdChanged)
    Q_PROPERTY(MaskedSource *imageSource READ imageSourcePointer NOTIFY imageSourceChanged)
    Q_PROPERTY(WallGroupVO *generalGroup READ generalGroupPointer CONSTANT)
    Q_PROPERTY(kit::FilteredListModel *usersInSpace READ usersInSpaceModel CONSTANT)
    Q_PROPERTY(kit::FilteredListModel *usersOutSpace READ usersOutSpaceModel CONSTANT)

    KIT_NOT_COPIED(id)
    KIT_SOURCE_FIELD(followPicture, QString, courseId, setCourseId)
    KIT_SOURCE_FIELD(followPicture, double, courseSubjectId, setCourseSubjectId, kit::UNSET) // the category
    KIT_WIRE_FIELD("ClientId", QString, creatorId, setCreatorId)
    KIT_FIELD(QString, courseName, setCourseName)
    KIT_SOURCE_FIELD(followPicture, QString, mainPic, setMainPic) // empty, an icon's number or a file name
    KIT_WIRE_FIELD("FullName", QString, creatorFullName, setCreatorFullName)
    KIT_SOURCE_FIELD(followPicture, QString, creatorUniqueKey, setCreatorUniqueKey)
    KIT_REMOTE_NAME(creatorUniqueKey, "ClientUniqueKey")
    // The members besides the creator.
    KIT_WIRE_FIELD("NumberOfStudentRegister", double, numberOfStudentsRegister, setNumberOfStudentsRegister)
    KIT_FIELD(double, numberOfStudentsAllowed, setNumberOfStudentsAllowed, -1)
    KIT_FIELD(bool, connected, setConnected)
    KIT_NOT_COPIED(connected)
    KIT_FIELD(QString, inviteCode, setInviteCode)
    KIT_FIELD(double, courseKind, setCourseKind) // the unread count
    KIT_FIELD(QDateTime, creationDate, setCreationDate)
    KIT_WIRE_FIELD("CreationDate", QString, creationDateString, setCreationDateString)
    KIT_FIELD(QString, emailCode, setEmailCode)
    KIT_FIELD(QString, courseKey, setCourseKey)

    KIT_TRANSIENT_FIELD(bool, forceCardsRefreshing, setForceCardsRefreshing)
    KIT_LIST_FIELD(WallGroupVO, groups)
    KIT_TRANSIENT(groups)
    KIT_OBJECT_FIELD(WallGroupVO, currentGroup, setCurrentGroup) // never null
    KIT_TRANSIENT(currentGroup)
    KIT_LIST_FIELD(UserVO, usersCollection)
    KIT_TRANSIENT(usersCollection)

public:
    using Members = kit::FilteredList<UserVO>;

    RoomVO();

    double numCourceID() const { return kit::toNumber(m_courseId); }
    // The same object for as long as the fields that it is made from stay the same.
    std::shared_ptr<MaskedSource> imageSource() const;
    // The main space.
    std::shared_ptr<WallGroupVO> generalGroup() const { return m_generalGroup; }

    // The spaces and the members stay as they are.
    void copyProperties(const BaseVO &other) override;
    void update() override;
    void updateGroupsOwner();
    // The invite card, brought up to date. Every space shows this one object.
    std::shared_ptr<WallMessageVO> getDefaultMessage();

    // The members in and outside the current space: its owner first, then by name.
    Members &usersInSpace();
    Members &usersOutSpace();
    // Sorts the members into the two again, after their standing or the current space has changed.
    void validateFilteredCollection();

    // Sums the spaces' unread counts. `clearCurrent` first marks the current space's new cards as seen;
    // `refreshSpaces` counts each space again from its cards and its delay.
    void refreshBadgeValue(bool clearCurrent = false, bool refreshSpaces = true);
    // Takes a card whose comments the user has opened off the count of the space that holds it, or else of
    // the current space.
    void markRead(WallMessageVO &card);

signals:
    void imageSourceChanged();
    void badgeValueRefreshed();

private:
    MaskedSource *imageSourcePointer() const { return imageSource().get(); }
    WallGroupVO *generalGroupPointer() const { return m_generalGroup.get(); }
    kit::FilteredListModel *usersInSpaceModel() { return &usersInSpace(); }
    kit::FilteredListModel *usersOutSpaceModel() { return &usersOutSpace(); }

    std::unique_ptr<Members> makeMembers(Members::Filter filter);
    void followPicture();

    const std::shared_ptr<WallGroupVO> m_generalGroup = std::make_shared<WallGroupVO>();
    mutable std::shared_ptr<MaskedSource> m_imageSource;
    std::shared_ptr<WallMessageVO> m_inviteCard;
    std::unique_ptr<Members> m_usersInSpace;
    std::unique_ptr<Members> m_usersOutSpace;
};
