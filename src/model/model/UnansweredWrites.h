#pragma once

#include "kit/Singleton.h"
#include "kit/collections/ObservableList.h"
#include "model/vo/write/Writing.h"

#include <QList>
#include <QSet>

// The user's writes that went out and have not been answered: a post, a comment, a new room. One whose reply
// never came may have been carried out all the same, so its record waits for the next load of the place
// where it went, which tells: made, as something of the user's with all of its content that was not there
// when it went out, or not made. Either way the record then ends, so that the same words said later are sent.
class UnansweredWrites
{
    KIT_SINGLETON(UnansweredWrites)

public:
    // Where a write goes: the wall of a space, the thread of a card, the rooms list; and who writes it.
    struct Place
    {
        QString user;
        QString where;

        bool operator==(const Place &) const = default;
    };

    struct Record
    {
        int ticket = 0;
        Place place;
        Writing writing;
        // What the place showed as the write went out.
        QSet<QString> before;
        // Where the write's text came back to when it failed: a post's number in its compose bar, an editor's
        // visit.
        int draft = 0;
        // Whether the reply may still come.
        bool isOut = true;
        // What a load has shown it made as, while its reply could still come.
        QString madeAs;
    };

    // The client id of the user who is signed in, and the place `where` for that user.
    static QString signedInUser();
    static Place placeOf(const QString &where) { return {signedInUser(), where}; }

    // Keeps a write as it goes out; answers its ticket.
    int open(const Place &place, const Writing &writing, const QList<QString> &before, int draft = 0);
    // The write was answered, or did not reach the service.
    void close(int ticket);
    // Its reply never came. Answers whether a load has already shown it made, which ends its record.
    bool keepUnanswered(int ticket);
    // The session ended with writes still out: their replies will not be heard, so they wait as unanswered
    // ones do, for the next load of their places.
    void endSession();

    // Whether writes to `place` are kept, their replies still out or never come.
    bool holds(const Place &place) const;
    // The records of `place` whose replies never came, oldest first.
    QList<Record> unanswered(const Place &place) const;
    // The records of `place` whose replies never came that a write of `writing` repeats, oldest first: the
    // same, or, for those whose text came back into a compose bar, at the head of its text.
    QList<Record> repeatedBy(const Place &place, const Writing &writing) const;
    // `text` without those of the `repeated` writes at its head that were `made`, and the blanks after them.
    static QString withoutMade(QString text, const QList<Record> &repeated, const QList<Record> &made);
    // How a retry of `text` that never went out comes back into its compose bar, by post number: each of the
    // `repeated` writes that came back and heads it under its own number, so that a load that shows it made
    // still takes it back, and what was typed after them under `post`.
    static QList<std::pair<int, QString>> asReturned(const QString &text, const QList<Record> &repeated,
                                                     int post);
    // Which of `retried`, the records that a retry found as it began, `shown` shows made, with what each was
    // made as. Another load may have settled them while the retry looked, so they are judged by what is shown
    // and not by the records that are still kept.
    static QList<Record> madeIn(QList<Record> retried, const QList<Written> &shown);
    template<class T>
    static QList<Record> madeIn(const QList<Record> &retried, const kit::Items<T> &items)
    {
        return madeIn(retried, writtenOf(items));
    }
    // A load of `place` answered with what it shows: the writes that it shows made, and those whose reply
    // never came, end. Answers the records of those that it shows made.
    QList<Record> settle(const Place &place, const QList<Written> &shown);
    template<class T>
    QList<Record> settle(const Place &place, const kit::Items<T> &items)
    {
        return settle(place, writtenOf(items));
    }

private:
    // Calls `found` with each of `records` whose text heads `text` after those before it, as a compose bar
    // joins the texts that come back: each followed by blanks or the end. `end` is past the blanks.
    template<class Found>
    static void walkHeads(QStringView text, const QList<Record> &records, Found found);
    template<class T>
    static QList<Written> writtenOf(const kit::Items<T> &items)
    {
        QList<Written> shown;
        for (const auto &item : items)
            shown << Written::of(*item);
        return shown;
    }
    // What `shown` shows the record made as, leaving out what stands for another write: empty for none.
    static QString madeAs(const Record &record, const QList<Written> &shown, const QSet<QString> &taken);

    UnansweredWrites() = default;

    QList<Record> m_records;
    int m_tickets = 0;
};
