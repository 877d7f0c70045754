#include "model/model/UnansweredWrites.h"

#include "kit/Loose.h"
#include "model/model/ApplicationModel.h"
#include "model/vo/login/LoginInfoVO.h"

QString UnansweredWrites::signedInUser()
{
    return ApplicationModel::instance().userInfo()->kamroClientId();
}

int UnansweredWrites::open(const Place &place, const Writing &writing, const QList<QString> &before,
                           int draft)
{
    m_records << Record{.ticket = ++m_tickets,
                        .place = place,
                        .writing = writing,
                        .before = QSet<QString>(before.begin(), before.end()),
                        .draft = draft};
    return m_tickets;
}

void UnansweredWrites::close(int ticket)
{
    m_records.removeIf([ticket](const Record &record) { return record.ticket == ticket; });
}

bool UnansweredWrites::keepUnanswered(int ticket)
{
    const auto record = std::ranges::find(m_records, ticket, &Record::ticket);
    if (record == m_records.end())
        return false;
    if (!record->madeAs.isEmpty()) {
        m_records.erase(record);
        return true;
    }
    record->isOut = false;
    return false;
}

QList<UnansweredWrites::Record> UnansweredWrites::unanswered(const Place &place) const
{
    QList<Record> found;
    for (const Record &record : m_records)
        if (record.place == place && !record.isOut)
            found << record;
    return found;
}

QList<UnansweredWrites::Record> UnansweredWrites::repeatedBy(const Place &place, const Writing &writing) const
{
    QList<Record> found;
    for (const Record &record : unanswered(place)) {
        Writing head = writing;
        if (record.draft > 0 && writing.text.startsWith(record.writing.text))
            head.text = record.writing.text;
        if (head == record.writing)
            found << record;
    }
    return found;
}

QString UnansweredWrites::withoutMade(QString text, const QList<Record> &repeated, const QList<Record> &made)
{
    qsizetype at = 0;
    for (const Record &record : repeated) {
        const QString &head = record.writing.text;
        if (!QStringView(text).mid(at).startsWith(head))
            continue;
        qsizetype after = at + head.size();
        while (after < text.size() && text.at(after).isSpace())
            ++after;
        if (std::ranges::find(made, record.ticket, &Record::ticket) != made.end())
            text.remove(at, after - at);
        else
            at = after;
    }
    return text.trimmed();
}

QString UnansweredWrites::madeAs(const Record &record, const QList<Written> &shown,
                                 const QSet<QString> &taken)
{
    for (const Written &written : shown) {
        if (kit::toNumber(written.author) == kit::toNumber(record.place.user)
            && written.writing == record.writing && !record.before.contains(written.id)
            && !taken.contains(written.id))
            return written.id;
    }
    return {};
}

QList<UnansweredWrites::Record> UnansweredWrites::madeIn(QList<Record> retried, const QList<Written> &shown)
{
    // Each of the user's things stands for one write at most: two posts of the same words made one.
    QSet<QString> taken;
    QList<Record> made;
    for (Record &record : retried) {
        record.madeAs = madeAs(record, shown, taken);
        if (!record.madeAs.isEmpty()) {
            taken << record.madeAs;
            made << record;
        }
    }
    return made;
}

QList<UnansweredWrites::Record> UnansweredWrites::settle(const Place &place, const QList<Written> &shown)
{
    // Each of the user's things stands for one write at most: two posts of the same words made one.
    QSet<QString> taken;
    for (const Record &record : std::as_const(m_records))
        if (record.place == place)
            taken << record.madeAs;

    QList<Record> made;
    for (auto record = m_records.begin(); record != m_records.end();) {
        if (record->place != place || !record->madeAs.isEmpty()) {
            ++record;
            continue;
        }
        record->madeAs = madeAs(*record, shown, taken);
        taken << record->madeAs;
        if (!record->madeAs.isEmpty())
            made << *record;
        // One whose reply may still come waits for it, made or not.
        if (record->isOut)
            ++record;
        else
            record = m_records.erase(record);
    }
    return made;
}
