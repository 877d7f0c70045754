#pragma once

#include <QHashFunctions>
#include <QString>

// The three ids by which the service names a card. With all three at their defaults it is a room's invite
// card.
struct CardIdentity
{
    int poolId = 0;
    double feedbackId = 0;
    QString mediaId = QStringLiteral("0");

    bool operator==(const CardIdentity &) const = default;
};

inline size_t qHash(const CardIdentity &identity, size_t seed = 0)
{
    return qHashMulti(seed, identity.poolId, identity.feedbackId, identity.mediaId);
}
