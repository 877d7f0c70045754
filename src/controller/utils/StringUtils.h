#pragma once

#include <QStringList>

class StringUtils
{
public:
    StringUtils() = delete;

    // Fills "{0}", "{1}" and so on in one pass, so a value is never taken for a placeholder itself.
    static QString substitute(const QString &pattern, const QStringList &values);
    // The part after the last "."; a null string when there is no dot.
    static QString getFileExtension(const QString &fileName, bool lowerCase = true);
    // Trimmed, with every line break as CR LF: the form in which the service gets a user's text.
    static QString escapeCarriageReturn(const QString &text);
    // Whether the service would get the same text for both.
    static bool isSentAlike(const QString &text, const QString &other)
    {
        return escapeCarriageReturn(text) == escapeCarriageReturn(other);
    }
    // Whether the text would show nothing: it holds only blanks, controls, format characters such as the
    // zero-width space, and the fillers and blank patterns that draw as nothing.
    static bool isBlank(const QString &text);
    // "1.5 kb" or "2.0 mb", in steps of 1024.
    static QString getFileSizeString(double bytes);
};
