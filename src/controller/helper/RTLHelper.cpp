/*
 * Judges direction by the first UTF-16 unit alone, so a text that opens with a digit, a space or a
 * Latin letter yields false even when Hebrew follows.
 */
#include "controller/helper/RTLHelper.h"

bool RTLHelper::isRTL(const QString &text)
{
    constexpr QStringView points = u"\u05B0\u05B4\u05B5\u05B6\u05B7\u05B8\u05B9\u05BB\u05BC";
    constexpr QStringView pointedLetters = u"\uFB2A\uFB2B\uFB31\uFB35\uFB3B\uFB44\uFB4A\uFB4B";

    if (text.isEmpty())
        return false;
    const QChar first = text.front();
    const bool isLetter = first >= u'\u05D0' && first <= u'\u05EA';
    return isLetter || points.contains(first) || pointedLetters.contains(first);
}

#include "moc_RTLHelper.cpp"
