#pragma once

#include "demo-service/operations/Call.h"

// Records as they go on the wire, seen by the calling user.
namespace demo::rows {

constexpr int cardsPerPage = 20;
constexpr int commentsPerPage = 30;

QJsonArray rooms(const Call &call);
QJsonArray room(const Call &call);

// Of the call's room, the main space first.
QJsonArray spaces(const Call &call);
QJsonArray space(const Call &call, int spaceId);
QJsonArray members(const Call &call, int spaceId);

QJsonArray card(const Call &call, int cardId);
// Oldest first, as the client appends them.
QJsonArray newestCards(const Call &call, int spaceId);
// All before the newest page; newest first, as the client prepends them one by one.
QJsonArray olderCards(const Call &call, int spaceId);

// Oldest first.
QJsonArray newestComments(const Call &call, const Card &card);
QJsonArray commentsAfter(const Call &call, const Card &card, int commentId);
// One page, newest first.
QJsonArray commentsBefore(const Call &call, const Card &card, int commentId);

QJsonArray votes(const Call &call, const Card &poll);

} // namespace demo::rows
