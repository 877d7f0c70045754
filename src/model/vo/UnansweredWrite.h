#pragma once

#include <QList>
#include <QString>

// A write that went out and had no reply, which the service may have carried out all the same. Before it is
// sent again, a load of where it went shows whether it was made: as something with its text that was not
// there when it went out.
template<class Id>
struct UnansweredWrite
{
    QString place;
    QString text;
    QList<Id> before;

    bool isRetriedAs(const QString &otherPlace, const QString &otherText) const
    {
        return place == otherPlace && text == otherText;
    }
    bool isMadeAs(const Id &id, const QString &madeText) const
    {
        return madeText == text && !before.contains(id);
    }
};
