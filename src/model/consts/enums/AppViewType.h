/*
 * Names the application's screens with string constants, which are compared by value, so two
 * screens must not share a text. The constants are inline, which lets many sources include the
 * header and still share one definition of each.
 */
#pragma once

#include <QString>

// The type of each navigation state: its identity, and its screen's name in the analytics.
namespace AppViewType {
inline const QString START_VIEW = QStringLiteral("START_VIEW");
inline const QString INTRO_VIEW = QStringLiteral("INTRO_VIEW");
inline const QString LOGIN_VIEW = QStringLiteral("LOGIN_VIEW");
inline const QString PASS_REMIND_VIEW = QStringLiteral("PASS_REMIND_VIEW");
inline const QString REGISTER_VIEW = QStringLiteral("REGISTER_VIEW");
inline const QString ROOMS_VIEW = QStringLiteral("ROOMS_VIEW");
inline const QString CARDS_VIEW = QStringLiteral("CARDS_VIEW");
inline const QString INVITE_VIEW = QStringLiteral("INVITE_VIEW");
inline const QString CARD_DETAIL_VIEW = QStringLiteral("CARD_DETAIL_VIEW");
inline const QString SEND_BY_EMAIL_VIEW = QStringLiteral("SEND_BY_EMAIL_VIEW");
inline const QString INVITE_FROM_CONTACTS_VIEW = QStringLiteral("INVITE_FROM_CONTACTS_VIEW");
inline const QString EDIT_ROOM_VIEW = QStringLiteral("EDIT_ROOM_VIEW");
inline const QString JOIN_ROOM_VIEW = QStringLiteral("JOIN_ROOM_VIEW");
inline const QString EDIT_PROFILE_VIEW = QStringLiteral("EDIT_PROFILE_VIEW");
inline const QString EDIT_SPACE_VIEW = QStringLiteral("EDIT_SPACE_VIEW");
inline const QString EDIT_CARD_VIEW = QStringLiteral("EDIT_CARD_VIEW");
// The text begins with ADD although the name begins with EDIT, and the same goes for video, poll
// and link below, but not for file. Use the constant and never spell the text out from its name.
inline const QString EDIT_IMAGE_VIEW = QStringLiteral("ADD_IMAGE_VIEW");
inline const QString EDIT_FILE_VIEW = QStringLiteral("EDIT_FILE_VIEW");
inline const QString EDIT_VIDEO_VIEW = QStringLiteral("ADD_VIDEO_VIEW");
inline const QString EDIT_POLL_VIEW = QStringLiteral("ADD_POLL_VIEW");
inline const QString EDIT_LINK_VIEW = QStringLiteral("ADD_LINK_VIEW");
// The comment editors have types of their own, apart from those above: EDIT_IMAGE_COMMENT_VIEW is
// not EDIT_IMAGE_VIEW, and here the texts match the names.
inline const QString EDIT_TEXT_COMMENT_VIEW = QStringLiteral("EDIT_TEXT_COMMENT_VIEW");
inline const QString EDIT_IMAGE_COMMENT_VIEW = QStringLiteral("EDIT_IMAGE_COMMENT_VIEW");
inline const QString EDIT_VIDEO_COMMENT_VIEW = QStringLiteral("EDIT_VIDEO_COMMENT_VIEW");
} // namespace AppViewType
