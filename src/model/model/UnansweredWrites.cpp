/*
 * Follows each write in one list, from open() until its outcome is known or a load has judged it.
 * While isOut holds, a record waits for its reply; keepUnanswered() and endSession() clear it,
 * which opens the record to retries. settle() judges the kept records and madeIn() judges copies,
 * both through madeAs(). The functions that deal with a retry's text share walkHeads().
 */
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
    // Appending keeps the list oldest first. Tickets count up from 1.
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
    // A load named it while its reply was still out, so settle() left the record for this call to
    // end.
    if (!record->madeAs.isEmpty()) {
        m_records.erase(record);
        return true;
    }
    record->isOut = false;
    return false;
}

void UnansweredWrites::endSession()
{
    for (Record &record : m_records)
        record.isOut = false;
}

bool UnansweredWrites::holds(const Place &place) const
{
    return std::ranges::find(m_records, place, &Record::place) != m_records.end();
}

QList<UnansweredWrites::Record> UnansweredWrites::unanswered(const Place &place) const
{
    QList<Record> found;
    for (const Record &record : m_records)
        if (record.place == place && !record.isOut)
            found << record;
    return found;
}

template<class Found>
void UnansweredWrites::walkHeads(QStringView text, const QList<Record> &records, Found found)
{
    qsizetype at = 0;
    for (const Record &record : records) {
        const QString &head = record.writing.text;
        const qsizetype end = at + head.size();
        // A head must end at a blank or at the end of the text, so "hi" does not head "history". A
        // record that does not match is passed over and `at` stays put. With the records "hi" and
        // "there", the text "hi there you" gives the spans 0 to 3 and 3 to 9.
        if (!text.mid(at).startsWith(head) || (end < text.size() && !text.at(end).isSpace()))
            continue;
        qsizetype after = end;
        while (after < text.size() && text.at(after).isSpace())
            ++after;
        found(record, at, after);
        at = after;
    }
}

QList<UnansweredWrites::Record> UnansweredWrites::repeatedBy(const Place &place, const Writing &writing) const
{
    const QList<Record> records = unanswered(place);
    QList<Record> cameBack;
    for (const Record &record : records)
        if (record.draft > 0)
            cameBack << record;
    QSet<int> heads;
    walkHeads(writing.text, cameBack,
              [&heads](const Record &record, qsizetype, qsizetype) { heads << record.ticket; });

    QList<Record> found;
    for (const Record &record : records) {
        // Only the text is cut down to the head; the rest of the writing must still be equal. A
        // retry "hi there" thus repeats a returned "hi", while a record with no draft number needs
        // the whole text to match.
        Writing head = writing;
        if (heads.contains(record.ticket))
            head.text = record.writing.text;
        if (head == record.writing)
            found << record;
    }
    return found;
}

QString UnansweredWrites::withoutMade(QString text, const QList<Record> &repeated, const QList<Record> &made)
{
    QList<std::pair<qsizetype, qsizetype>> spans;
    // Walks all the repeated writes and not just the made ones, since a head that was not made
    // must still be stepped over to reach those behind it.
    walkHeads(text, repeated, [&](const Record &record, qsizetype start, qsizetype end) {
        if (std::ranges::find(made, record.ticket, &Record::ticket) != made.end())
            spans.prepend({start, end});
    });
    // The spans run from last to first, so that a removal does not shift those still to come.
    for (const auto &[start, end] : spans)
        text.remove(start, end - start);
    return text.trimmed();
}

QList<std::pair<int, QString>> UnansweredWrites::asReturned(const QString &text,
                                                            const QList<Record> &repeated, int post)
{
    QList<std::pair<int, QString>> posts;
    QList<Record> heads;
    walkHeads(text, repeated, [&](const Record &record, qsizetype, qsizetype) {
        if (record.draft > 0) {
            posts.append({record.draft, record.writing.text});
            heads << record;
        }
    });
    // Passing the heads as made cuts them all from the text. For "hi there", with "hi" from draft
    // 4 and a `post` of 7, the result is "hi" under 4 and "there" under 7.
    const QString typed = withoutMade(text, repeated, heads);
    if (!typed.isEmpty())
        posts.append({post, typed});
    return posts;
}

QString UnansweredWrites::madeAs(const Record &record, const QList<Written> &shown,
                                 const QSet<QString> &taken)
{
    for (const Written &written : shown) {
        // The ids of the author and the user are compared as numbers, not as text. The first thing
        // in the shown order that fits is taken.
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
        // Overwrites any name that the copy came with, so the answer rests on `shown` alone.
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
    // Names from earlier loads count too, so a thing already matched to a write that is still out
    // is not given to another.
    for (const Record &record : std::as_const(m_records))
        if (record.place == place)
            taken << record.madeAs;

    QList<Record> made;
    for (auto record = m_records.begin(); record != m_records.end();) {
        // A record that already has a name stays until close() or keepUnanswered() ends it.
        if (record->place != place || !record->madeAs.isEmpty()) {
            ++record;
            continue;
        }
        record->madeAs = madeAs(*record, shown, taken);
        // Must come before the next record is judged: if two posts of "ok" wait and one new "ok"
        // is shown, the older takes it and the younger counts as not made.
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
