#pragma once

#include "kit/collections/ObservableList.h"
#include "model/vo/InviteUsersVO.h"
#include "model/vo/viewVO/spaces/BaseSendingStateVO.h"

// Inviting people from the address book.
class InviteFromContactsStateVO : public BaseSendingStateVO
{
    Q_OBJECT
    KIT_QML_TYPE
    Q_PROPERTY(QString selectedEmails READ selectedEmails NOTIFY selectedUsersChanged)
    KIT_LIST_FIELD(InviteUsersVO, dataProvider)

public:
    InviteFromContactsStateVO();

    // The addresses of the chosen contacts, in the order of their choosing.
    QString selectedEmails() const;
    Q_INVOKABLE void toggle(InviteUsersVO *contact);
    // Does nothing for an empty text.
    Q_INVOKABLE void inviteUsersFromContacts(const QString &emails);

    void onActive() override;
    void onInactive() override;
    void clearViewState() override;

signals:
    void selectedUsersChanged();

private:
    void showContacts(const QJsonArray &records);

    kit::Items<InviteUsersVO> m_selectedUsers;
};
