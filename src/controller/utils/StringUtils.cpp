/*
 * Stateless text helpers: filling patterns, cutting off extensions, normalising line breaks,
 * spotting text that shows nothing and writing file sizes. Each works on its arguments alone and
 * returns a new value.
 */
#include "controller/utils/StringUtils.h"

#include <QRegularExpression>

QString StringUtils::substitute(const QString &pattern, const QStringList &values)
{
    static const QRegularExpression placeholder(R"(\{(\d+)\})");

    QString result;
    qsizetype copied = 0;
    // With the values "a" and "b", "{1} of {0}" becomes "b of a".
    for (const QRegularExpressionMatch &match : placeholder.globalMatch(pattern)) {
        result += QStringView(pattern).sliced(copied, match.capturedStart() - copied);
        // An index past the list falls back to the match itself, so with two values "{2}" stays as
        // written.
        result += values.value(match.capturedView(1).toInt(), match.captured());
        copied = match.capturedEnd();
    }
    // The text behind the last placeholder, or the whole pattern when nothing matched.
    return result + pattern.sliced(copied);
}

QString StringUtils::getFileExtension(const QString &fileName, bool lowerCase)
{
    const qsizetype dot = fileName.lastIndexOf('.');
    if (dot < 0)
        return {};
    // "a.tar.GZ" gives "gz" in lower case, and "name." an empty text.
    const QString extension = fileName.sliced(dot + 1);
    return lowerCase ? extension.toLower() : extension;
}

QString StringUtils::escapeCarriageReturn(const QString &text)
{
    // CR LF is folded to LF first, or the step for a lone CR would make two breaks of it.
    // "a\r\nb\rc" thus ends as "a\r\nb\r\nc".
    return text.trimmed().replace("\r\n", "\n").replace('\r', '\n').replace('\n', "\r\n");
}

bool StringUtils::isBlank(const QString &text)
{
    // Letters and symbols that fonts draw as nothing at all, and marks that only pick a variant.
    const auto isInvisible = [](char32_t c) {
        return c == 0x115F || c == 0x1160 || c == 0x3164 || c == 0xFFA0 // Hangul fillers
               || c == 0x2800                                           // Braille pattern blank
               || c == 0x034F || c == 0x17B4 || c == 0x17B5 || (c >= 0x180B && c <= 0x180F)
               || (c >= 0xFE00 && c <= 0xFE0F) || (c >= 0xE0100 && c <= 0xE01EF);
    };
    // Whole code points, because the selectors from U+E0100 take two UTF-16 units, which would not
    // match the ranges above. An empty text runs no round and counts as blank.
    for (const char32_t c : text.toUcs4()) {
        switch (QChar::category(c)) {
        case QChar::Separator_Space:
        case QChar::Separator_Line:
        case QChar::Separator_Paragraph:
        case QChar::Other_Control:
        case QChar::Other_Format:
            continue;
        default:
            if (!isInvisible(c))
                return false;
        }
    }
    return true;
}

QString StringUtils::getFileSizeString(double bytes)
{
    const double kilobytes = bytes / 1024;
    // The unit is chosen before rounding: 1048575 bytes give "1024.0 kb", one byte more "1.0 mb".
    return kilobytes < 1024 ? QString::number(kilobytes, 'f', 1) + " kb"
                            : QString::number(kilobytes / 1024, 'f', 1) + " mb";
}
