/*
 * Shows the address book's contacts and collects the chosen ones for an invitation. Each visit
 * asks for the contacts again, and showContacts() replaces the list when they arrive, carrying the
 * choice over to the new objects. A choice lives both in the contact's own mark and in
 * m_selectedUsers, so changes go through toggle() or clearViewState(), which keep the two in step.
 */
#include "model/vo/viewVO/spaces/InviteFromContactsStateVO.h"

#include "controller/command/user/InviteUserCommand.h"
#include "model/consts/enums/AppViewType.h"
#include "platform/IAddressBook.h"

using platform::IAddressBook;

namespace {

constexpr int CONTACTS_BATCH_SIZE = 10;

} // namespace

InviteFromContactsStateVO::InviteFromContactsStateVO()
    : BaseSendingStateVO(AppViewType::INVITE_FROM_CONTACTS_VIEW, "InviteUsersFromContactsView")
{}

QString InviteFromContactsStateVO::selectedEmails() const
{
    QStringList emails;
    for (const auto &contact : m_selectedUsers) {
        // A contact without an address can be chosen but adds nothing to the text.
        if (!contact->email().isEmpty())
            emails << contact->email();
    }
    return emails.join(", ");
}

void InviteFromContactsStateVO::toggle(InviteUsersVO *contact)
{
    if (!contact)
        return;
    contact->setIsSelected(!contact->isSelected());
    if (contact->isSelected())
        m_selectedUsers.push_back(kit::shared(contact));
    else
        std::erase(m_selectedUsers, kit::shared(contact));
    emit selectedUsersChanged();
}

void InviteFromContactsStateVO::inviteUsersFromContacts(const QString &emails)
{
    if (!emails.isEmpty())
        send(kit::commandEvent<InviteUserCommand>(emails, backEvent()));
}

void InviteFromContactsStateVO::onActive()
{
    BaseSendingStateVO::onActive();
    IAddressBook &addressBook = IAddressBook::instance();
    // onActive() runs on every visit; without the unique connection, showContacts() would run
    // several times for one update.
    connect(&addressBook, &IAddressBook::contactsUpdated, this, &InviteFromContactsStateVO::showContacts,
            Qt::UniqueConnection);
    addressBook.checkContacts(CONTACTS_BATCH_SIZE);
}

void InviteFromContactsStateVO::onInactive()
{
    BaseSendingStateVO::onInactive();
    clearViewState();
}

void InviteFromContactsStateVO::clearViewState()
{
    // The choice is emptied before the marks are removed, so code that reacts to a mark already
    // finds it empty.
    for (const auto &contact : std::exchange(m_selectedUsers, {}))
        contact->setIsSelected(false);
    emit selectedUsersChanged();
}

// The last visit's list is shown until this one arrives, so some of it may have been chosen already.
void InviteFromContactsStateVO::showContacts(const QJsonArray &records)
{
    // A copy, because clearViewState() empties the original.
    const auto chosen = m_selectedUsers;
    clearViewState();
    dataProvider().assign(kit::TransformerUtil::createArray<InviteUsersVO>(records));

    for (const auto &earlier : chosen) {
        const auto isSame = [&](const InviteUsersVO &contact) {
            // Passing over marked contacts lets two with the same name and address be matched one
            // each; otherwise the second would find the first again and toggle it off.
            return !contact.isSelected() && contact.compositeName() == earlier->compositeName()
                   && contact.email() == earlier->email();
        };
        // An earlier choice that the new list lacks is dropped, as toggle() ignores null.
        toggle(dataProvider().find(isSame).get());
    }
}

#include "moc_InviteFromContactsStateVO.cpp"
