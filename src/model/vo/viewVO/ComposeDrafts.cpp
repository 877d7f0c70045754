#include "model/vo/viewVO/ComposeDrafts.h"

#include <QStringList>

namespace {

// The form in which a post goes out and comes back: every line break as CR LF.
QString withCrLf(QString text)
{
    return text.replace("\r\n", "\n").replace('\r', '\n').replace('\n', "\r\n");
}

QString joined(const std::map<int, QString> &posts)
{
    QStringList texts;
    for (const auto &[number, text] : posts)
        texts << text;
    return texts.join("\r\n");
}

QString withoutLeadingBlanks(const QString &text)
{
    qsizetype start = 0;
    while (start < text.size() && text.at(start).isSpace())
        ++start;
    return text.mid(start);
}

} // namespace

QString ComposeDrafts::moveTo(const QString &place, const QString &shown)
{
    if (place == m_place)
        return shown;
    if (shown.isEmpty())
        m_drafts.remove(m_place);
    else
        m_drafts[m_place].text = shown;
    m_place = place;
    return m_drafts.value(place).text;
}

QString ComposeDrafts::putBack(const QString &place, int post, const QString &text, const QString &shown)
{
    Draft &draft = m_drafts[place];
    const bool isShown = place == m_place;
    if (isShown)
        draft.text = shown;
    draft.text = withPost(draft, post, text);
    return isShown ? draft.text : shown;
}

QString ComposeDrafts::takeBack(const QString &place, int post, const QString &shown)
{
    const auto found = m_drafts.find(place);
    if (found == m_drafts.end() || !found->returned.contains(post))
        return shown;
    Draft &draft = *found;
    const bool isShown = place == m_place;
    if (isShown)
        draft.text = shown;

    const QString typed = withCrLf(draft.text);
    const QString head = joined(draft.returned);
    if (!typed.startsWith(head)) {
        draft.returned.clear();
        return shown;
    }
    draft.returned.erase(post);
    const QString since = typed.mid(head.size());
    draft.text = draft.returned.empty() ? withoutLeadingBlanks(since) : joined(draft.returned) + since;
    return isShown ? draft.text : shown;
}

QString ComposeDrafts::withPost(Draft &draft, int post, const QString &text)
{
    // What has been typed since the posts went out is what follows the posts that came back before this
    // one; once the user has changed those, all of the text counts as typed.
    const QString typed = withCrLf(draft.text);
    QString since = typed;
    if (!draft.returned.empty()) {
        const QString head = joined(draft.returned);
        if (typed == head)
            since.clear();
        else if (typed.startsWith(head + "\r\n"))
            since = typed.mid(head.size() + 2);
        else
            draft.returned.clear();
    }
    draft.returned[post] = text;
    const QString posts = joined(draft.returned);
    return since.isEmpty() ? posts : posts + "\r\n" + since;
}

void ComposeDrafts::clear()
{
    m_drafts.clear();
    m_place.clear();
}
