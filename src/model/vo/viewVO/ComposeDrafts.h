#pragma once

#include <QHash>
#include <QString>

#include <map>

// What has been written into a compose bar and not posted, for each place that the bar writes to: a space of
// a room on the wall, a card in its details. The bar shows the text of the current place alone; the others
// wait here, for the run only. A post that fails comes back to the place where it was written, ahead of what
// has been typed there since and after the posts sent before it, so that nothing typed is lost or shown
// elsewhere.
class ComposeDrafts
{
public:
    // Keeps `shown`, the bar's text, for the current place, and makes `place` the current one: answers the
    // text that waits there.
    QString moveTo(const QString &place, const QString &shown);
    // Numbers a post as it goes out.
    int numberPost() { return ++m_posts; }
    // Answers the bar's text `shown` with a failed post put back into it, when the post was written in the
    // current place; a post from elsewhere waits in its own place, and `shown` comes back as it was.
    QString putBack(const QString &place, int post, const QString &text, const QString &shown);
    // Answers the bar's text `shown` without a post that came back and turned out to have been made: only
    // what the user typed after it stays, in whichever place it waits. Text that the user has changed stays
    // as it is.
    QString takeBack(const QString &place, int post, const QString &shown);
    // For the next person to sign in.
    void clear();

private:
    struct Draft
    {
        QString text;
        // The posts that have come back and still head the text as they came, by their numbers.
        std::map<int, QString> returned;
    };

    static QString withPost(Draft &draft, int post, const QString &text);

    // Of the places other than the current one, but for the posts that have come back into it.
    QHash<QString, Draft> m_drafts;
    QString m_place;
    int m_posts = 0;
};
