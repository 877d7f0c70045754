/*
 * Turns locale files into a table of texts and answers look-ups from it. Each parsed file adds to
 * the same table, so a later file replaces the texts of keys that it repeats.
 */
#include "model/model/LocaleModel.h"

#include "controller/utils/StringUtils.h"
#include "kit/Loose.h"

#include <QRegularExpression>

namespace {
// A line that ends in a backslash goes on in the next one; the join becomes the two characters of
// LINE_BREAK_MARK, which getString() turns into a real line break.
const QString CONTINUATION_MARK = "\\\r\n";
const QString LINE_BREAK_MARK = "\\n";
} // namespace

void LocaleModel::parseProperties(const QString &text)
{
    static const QRegularExpression lineBreak("\n\r|\r\n|\r|\n");
    // The key cannot hold "=", so the first one splits the line: "a=b=c" gives the key "a" and the
    // text "b=c". A line "a=" gives an empty text.
    static const QRegularExpression entry(R"(^\s*([\w. ]+)=(.+)?$)");

    for (const QString &line : QString(text).replace(CONTINUATION_MARK, LINE_BREAK_MARK).split(lineBreak)) {
        if (const QRegularExpressionMatch match = entry.match(line); match.hasMatch())
            m_table.insert(match.captured(1), match.captured(2));
    }
    ++m_revision;
    emit localeChange();
}

QString LocaleModel::getString(const QString &key, const QStringList &values) const
{
    // Before the first file is parsed, missing keys are not reported.
    if (m_revision > 0 && !m_table.contains(key))
        emit keyMissing(key);
    return StringUtils::substitute(m_table.value(key), values).replace(LINE_BREAK_MARK, "\n");
}

QString LocaleModel::getUpperString(const QString &key, const QStringList &values) const
{
    return getString(key, values).toUpper();
}

QString LocaleModel::getStringOrDefault(const QString &key, const QString &fallback,
                                        const QStringList &values) const
{
    // Looks first, so that a missing key leads to the fallback without keyMissing. An empty text
    // gives the fallback too.
    const QString text = m_table.contains(key) ? getString(key, values) : QString();
    return text.isEmpty() ? fallback : text;
}

int LocaleModel::getInt(const QString &key, const QStringList &values) const
{
    return kit::toInt32(kit::toNumber(getString(key, values)));
}

QStringList LocaleModel::getKeysByPrefix(const QString &prefix) const
{
    // The order is the hash's, which is not a fixed one.
    QStringList rests;
    for (auto key = m_table.keyBegin(); key != m_table.keyEnd(); ++key) {
        if (key->startsWith(prefix))
            rests << key->sliced(prefix.size());
    }
    return rests;
}

#include "moc_LocaleModel.cpp"
