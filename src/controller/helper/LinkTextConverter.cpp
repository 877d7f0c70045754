#include "controller/helper/LinkTextConverter.h"

#include "controller/utils/WallRowUtil.h"
#include "platform/Settings.h"

#include <QCache>
#include <QHash>
#include <QUrl>

#include <unicode/ubrk.h>
#include <unicode/uchar.h>

namespace {

constexpr char16_t EMOJI_VARIATION_SELECTOR = 0xFE0F;
constexpr char16_t IGNORED_VARIATION_SELECTOR_LOW_END = 0xFE00;
constexpr char16_t IGNORED_VARIATION_SELECTOR_HIGH_END = 0xFE0E;
constexpr char16_t COMBINING_ENCLOSING_KEYCAP = 0x20E3;
constexpr char16_t ONE_SYMBOL_SORTED_EMOTICON_LOW_END = 0x2702;
constexpr char16_t ONE_SYMBOL_SORTED_EMOTICON_HIGH_END = 0x27B0;

// Single code units drawn as emoji besides the sorted range, as ranges from and to.
constexpr std::pair<char16_t, char16_t> ONE_SYMBOL_UNSORTED_EMOTICON_DICTIONARY[]{
    {0x00A9, 0x00A9}, {0x00AE, 0x00AE}, {0x203C, 0x203C}, {0x20E3, 0x20E3}, {0x2122, 0x2122},
    {0x2139, 0x2139}, {0x2194, 0x2199}, {0x21A9, 0x21AA}, {0x231A, 0x231B}, {0x23E9, 0x23EC},
    {0x23F0, 0x23F0}, {0x23F3, 0x23F3}, {0x24C2, 0x24C2}, {0x25AA, 0x25AB}, {0x25B6, 0x25B6},
    {0x25C0, 0x25C0}, {0x25FB, 0x25FE}, {0x2600, 0x2601}, {0x260E, 0x260E}, {0x2611, 0x2611},
    {0x2614, 0x2615}, {0x261D, 0x261D}, {0x263A, 0x263A}, {0x2648, 0x2653}, {0x2660, 0x2660},
    {0x2663, 0x2663}, {0x2665, 0x2666}, {0x2668, 0x2668}, {0x267B, 0x267B}, {0x267F, 0x267F},
    {0x2693, 0x2693}, {0x26A0, 0x26A1}, {0x26AA, 0x26AB}, {0x26BD, 0x26BE}, {0x26C4, 0x26C5},
    {0x26CE, 0x26CE}, {0x26D4, 0x26D4}, {0x26EA, 0x26EA}, {0x26F2, 0x26F3}, {0x26F5, 0x26F5},
    {0x26FA, 0x26FA}, {0x26FD, 0x26FD}, {0x27BF, 0x27BF}, {0x2934, 0x2935}, {0x2B05, 0x2B07},
    {0x2B1B, 0x2B1C}, {0x2B50, 0x2B50}, {0x2B55, 0x2B55}, {0x3030, 0x3030}, {0x303D, 0x303D},
    {0x3297, 0x3297}, {0x3299, 0x3299},
};

// The ten flags that the set draws as one picture: the first regional indicator's code to the second's.
const QHash<QString, QString> FLAG_FIRST_SECOND_CHAR_MAP{
    {"1f1e9", "1f1ea"}, {"1f1ec", "1f1e7"}, {"1f1e8", "1f1f3"}, {"1f1ef", "1f1f5"}, {"1f1f0", "1f1f7"},
    {"1f1eb", "1f1f7"}, {"1f1ea", "1f1f8"}, {"1f1ee", "1f1f9"}, {"1f1fa", "1f1f8"}, {"1f1f7", "1f1fa"},
};

// No emoji sequence is made only of units below the copyright sign: a keycap's digit needs the marks after
// it.
constexpr char16_t FIRST_EMOJI_SEQUENCE_UNIT = 0x00A9;

// Where blanks keep their place, a line break of the markup breaks the display's line too, and begins a
// paragraph of its own: a paragraph is read in at a cost that grows with its length at every picture, so
// lines joined by "<br/>" would make a long text with emoji slow to show.
constexpr QChar LINE_BREAK = '\n';

// The texts shown last, at their sizes: a wall scrolled back and forth converts each once, and a run that
// shows any number of texts holds no more than this many characters of them.
QCache<QString, QString> &textMap()
{
    static QCache<QString, QString> map(LinkTextConverter::CACHED_CHARACTERS);
    return map;
}

// One for each emoji and size, which are few.
QHash<QString, QString> &emoticonMap()
{
    static QHash<QString, QString> map;
    return map;
}

// What in a sequence asks for the emoji form of a character whose form by default is text.
bool asksForEmoji(char32_t codePoint)
{
    constexpr char32_t ZERO_WIDTH_JOINER = 0x200D;
    constexpr char32_t TAG_FIRST = 0xE0020;
    constexpr char32_t TAG_LAST = 0xE007F;
    return codePoint == ZERO_WIDTH_JOINER || codePoint == EMOJI_VARIATION_SELECTOR
           || codePoint == COMBINING_ENCLOSING_KEYCAP || (codePoint >= TAG_FIRST && codePoint <= TAG_LAST)
           || u_hasBinaryProperty(UChar32(codePoint), UCHAR_EMOJI_MODIFIER);
}

bool isEmojiSingleUnit(char16_t unit)
{
    if (unit >= ONE_SYMBOL_SORTED_EMOTICON_LOW_END && unit <= ONE_SYMBOL_SORTED_EMOTICON_HIGH_END)
        return true;
    return std::ranges::any_of(ONE_SYMBOL_UNSORTED_EMOTICON_DICTIONARY, [unit](const auto &range) {
        return unit >= range.first && unit <= range.second;
    });
}

QString unitCode(QChar unit)
{
    return LinkTextConverter::codeText(unit.unicode());
}

QString escaped(const QString &text)
{
    QString result;
    result.reserve(text.size() + text.size() / 8);
    for (const QChar character : text) {
        switch (character.unicode()) {
        case '<':
            result += u"&lt;";
            break;
        case '>':
            result += u"&gt;";
            break;
        case '&':
            result += u"&amp;";
            break;
        case '"':
            result += u"&quot;";
            break;
        default:
            result += character;
        }
    }
    return result;
}

QString withLineBreaks(const QString &text)
{
    QString result;
    result.reserve(text.size());
    for (qsizetype index = 0; index < text.size(); ++index) {
        const QChar character = text.at(index);
        if (character == '\r' && index + 1 < text.size() && text.at(index + 1) == '\n')
            ++index;
        if (character == '\r' || character == '\n')
            result += LINE_BREAK;
        else
            result += character;
    }
    return result;
}

bool isNameCharacter(QChar character)
{
    return character.unicode() < 128
           && (character.isLetterOrNumber() || character == '_' || character == '-');
}

bool isPathCharacter(QChar character)
{
    static const QString others = "_-./#:?&$~+^*();%@!=";
    return character.unicode() < 128 && (character.isLetterOrNumber() || others.contains(character));
}

// The length of the address that begins at `start`, or 0 when none does.
qsizetype addressLength(QStringView markup, qsizetype start)
{
    const QStringView rest = markup.sliced(start);
    qsizetype at = 0;
    for (const QStringView beginning : {u"https://", u"http://", u"ftp://", u"www."}) {
        if (rest.startsWith(beginning, Qt::CaseInsensitive)) {
            at = beginning.size();
            break;
        }
    }
    if (at == 0)
        return 0;

    // Names joined by dots, at least two of them.
    int names = 0;
    while (true) {
        const qsizetype nameStart = at;
        while (at < rest.size() && isNameCharacter(rest.at(at)))
            ++at;
        if (at == nameStart)
            return 0;
        ++names;
        if (at + 1 < rest.size() && rest.at(at) == '.' && isNameCharacter(rest.at(at + 1)))
            ++at;
        else
            break;
    }
    if (names < 2)
        return 0;

    if (at + 1 < rest.size() && rest.at(at) == ':'
        && (rest.at(at + 1).isDigit() || rest.at(at + 1).toLower() == 'x')) {
        ++at;
        while (at < rest.size() && (rest.at(at).isDigit() || rest.at(at).toLower() == 'x'))
            ++at;
    }
    if (at < rest.size() && rest.at(at) == '/') {
        ++at;
        while (at < rest.size() && isPathCharacter(rest.at(at))) {
            // Of the characters escaped, only a typed "&" belongs in an address.
            if (rest.at(at) != '&')
                ++at;
            else if (rest.sliced(at).startsWith(u"&amp;"))
                at += 5;
            else
                break;
        }
    }
    return at;
}

} // namespace

QString LinkTextConverter::getHtmlString(const QString &text, int fontSize)
{
    if (text.isEmpty())
        return {};
    fontSize = fontSize > 0 ? fontSize : DEFAULT_FONT_SIZE;

    const QString key = text + '_' + QString::number(fontSize) + (hasEmojiHost() ? "" : "_");
    if (const QString *found = textMap().object(key))
        return *found;
    // Blanks show as typed, as they do in a plain label: runs of them, those that begin a line, and tabs.
    const QString lines = withLineBreaks(escaped(text));
    const QString markup = "<span style=\"white-space: pre-wrap\">"
                           + formatLinks(hasEmojiHost() ? replaceEmoticons(lines, fontSize)
                                                        : replaceEmojiSequences(lines, fontSize))
                           + "</span>";
    textMap().insert(key, new QString(markup), key.size() + markup.size());
    return markup;
}

QString LinkTextConverter::replaceEmoticons(const QString &text, int fontSize)
{
    const qsizetype count = text.size();
    if (count == 0)
        return {};

    QString out;
    out.reserve(count);
    qsizetype start = 0;
    const auto copyUpTo = [&](qsizetype end) {
        if (end > start)
            out += QStringView(text).sliced(start, end - start);
    };
    const auto picture = [&](const QString &code) { out += getEmotionString(code, fontSize); };

    QChar previous = text.at(0);
    if (isEmojiSingleUnit(previous.unicode())) {
        picture(unitCode(previous));
        start = 1;
    }
    for (qsizetype index = 1; index < count; ++index) {
        QChar current = text.at(index);
        // A mark at the start of a line leaves the line break whole: a selector there has no character to
        // choose a form for and is dropped, and a keycap mark stands by itself.
        const bool isAfterLineBreak = previous == LINE_BREAK;
        if (isAfterLineBreak && current == EMOJI_VARIATION_SELECTOR) {
            copyUpTo(index);
            start = index + 1;
            continue;
        }
        if (isAfterLineBreak && current == COMBINING_ENCLOSING_KEYCAP) {
            copyUpTo(index);
            picture(unitCode(current));
            start = index + 1;
        } else if (current.isLowSurrogate() && previous.isHighSurrogate()) {
            copyUpTo(index - 1);
            const QString code = codeText(QChar::surrogateToUcs4(previous, current));
            const auto second = FLAG_FIRST_SECOND_CHAR_MAP.constFind(code);
            if (second != FLAG_FIRST_SECOND_CHAR_MAP.cend() && index + 2 < count
                && text.at(index + 1).isHighSurrogate() && text.at(index + 2).isLowSurrogate()
                && codeText(QChar::surrogateToUcs4(text.at(index + 1), text.at(index + 2))) == *second) {
                picture(code + '-' + *second);
                index += 2;
                current = text.at(index);
            } else {
                picture(code);
            }
            start = index + 1;
        } else if (current.isLowSurrogate()) {
            // A lone trailing surrogate stays in the text.
        } else if (current == EMOJI_VARIATION_SELECTOR && index + 1 < count
                   && text.at(index + 1) == COMBINING_ENCLOSING_KEYCAP) {
            // A keycap, as keyboards type it: the key, the selector and the enclosing mark make one picture.
            copyUpTo(index - 1);
            picture(unitCode(previous) + '-' + unitCode(COMBINING_ENCLOSING_KEYCAP));
            ++index;
            current = text.at(index);
            start = index + 1;
        } else if (current == EMOJI_VARIATION_SELECTOR) {
            if (start != index) {
                copyUpTo(index - 1);
                picture(unitCode(previous));
            }
            start = index + 1;
        } else if (current == COMBINING_ENCLOSING_KEYCAP) {
            copyUpTo(index - 1);
            picture(unitCode(previous) + '-' + unitCode(current));
            start = index + 1;
        } else if (isEmojiSingleUnit(current.unicode())) {
            copyUpTo(index);
            picture(unitCode(current));
            start = index + 1;
        } else if (current >= IGNORED_VARIATION_SELECTOR_LOW_END
                   && current <= IGNORED_VARIATION_SELECTOR_HIGH_END) {
            copyUpTo(index);
            start = index + 1;
        }
        previous = current;
    }
    copyUpTo(count);
    return out;
}

QString LinkTextConverter::replaceEmojiSequences(const QString &text, int fontSize)
{
    if (std::ranges::none_of(text, [](QChar unit) { return unit.unicode() >= FIRST_EMOJI_SEQUENCE_UNIT; }))
        return text;
    // Qt's own grapheme clusters pair the regional indicators after an emoji wrongly, which would make other
    // flags of the flags that follow one.
    UErrorCode status = U_ZERO_ERROR;
    const std::unique_ptr<UBreakIterator, decltype(&ubrk_close)> clusters(
        ubrk_open(UBRK_CHARACTER, nullptr, reinterpret_cast<const UChar *>(text.utf16()),
                  int32_t(text.size()), &status),
        &ubrk_close);
    if (U_FAILURE(status))
        return text;
    QString out;
    out.reserve(text.size());
    qsizetype copied = 0;
    for (int32_t start = ubrk_first(clusters.get()), end = 0; (end = ubrk_next(clusters.get())) != UBRK_DONE;
         start = end) {
        const QString code = emojiSequenceCode(QStringView(text).sliced(start, end - start));
        if (code.isEmpty())
            continue;
        out += QStringView(text).sliced(copied, start - copied);
        out += getEmotionString(code, fontSize);
        copied = end;
    }
    out += QStringView(text).sliced(copied);
    return out;
}

QString LinkTextConverter::emojiSequenceCode(QStringView cluster)
{
    const QList<uint> points = cluster.toUcs4();
    if (points.isEmpty() || points.size() > MOST_SEQUENCE_PARTS)
        return {};
    const auto base = UChar32(points.first());
    const bool isEmoji =
        u_hasBinaryProperty(base, UCHAR_EMOJI_PRESENTATION)
        || (u_hasBinaryProperty(base, UCHAR_EMOJI) && std::ranges::any_of(points.sliced(1), asksForEmoji));
    if (!isEmoji)
        return {};
    QStringList parts;
    for (const uint point : points)
        parts << codeText(point);
    return parts.join('-');
}

QString LinkTextConverter::formatLinks(const QString &markup)
{
    QString out;
    out.reserve(markup.size());
    qsizetype copied = 0;
    for (qsizetype index = 0; index < markup.size();) {
        // A link follows a blank, the start of the text, a line break or a picture: since a typed ">" has
        // been escaped, any ">" ends a tag of ours.
        const bool mayBegin = index == 0 || markup.at(index - 1).isSpace() || markup.at(index - 1) == '>';
        const qsizetype length = mayBegin ? addressLength(markup, index) : 0;
        if (length == 0) {
            ++index;
            continue;
        }
        out += QStringView(markup).sliced(copied, index - copied);
        const QString address = markup.sliced(index, length);
        out +=
            QString("<a href=\"%1\"><font color=\"#0000FF\">%2</font></a>").arg(linkTarget(address), address);
        index += length;
        copied = index;
    }
    out += QStringView(markup).sliced(copied);
    return out;
}

bool LinkTextConverter::hasEmoji(const QString &text, int fontSize)
{
    if (std::ranges::none_of(text, [](QChar unit) { return unit.unicode() >= FIRST_EMOJI_SEQUENCE_UNIT; }))
        return false;
    const QList<uint> points = text.toUcs4();
    // At the size that it is shown in, which is the conversion that the field then finds made.
    return std::ranges::any_of(points, isTextSymbol) || getHtmlString(text, fontSize).contains(u"<img ");
}

bool LinkTextConverter::isTextSymbol(char32_t character)
{
    if (character < 0x80)
        return false;
    switch (QChar::category(character)) {
    case QChar::Symbol_Other:
    case QChar::Symbol_Math:
        return true;
    default:
        return character >= 0xFE00 && character <= 0xFE0F;
    }
}

QString LinkTextConverter::codeText(char32_t codePoint)
{
    return QString::number(codePoint, 16);
}

QString LinkTextConverter::getEmotionString(const QString &code, int fontSize)
{
    const QString key = code + '_' + QString::number(fontSize);
    if (const auto found = emoticonMap().constFind(key); found != emoticonMap().cend())
        return *found;
    // A picture also while no host of pictures is set: the emoji font then draws each once, where a layout of
    // its characters would decode the font's colour bitmap of every one of them, every time.
    // Centred on the line, as the characters would stand.
    return *emoticonMap().insert(key,
                                 QString("<img src=\"emoji:%1\" width=\"%2\" height=\"%2\" align=\"middle\">")
                                     .arg(code)
                                     .arg(fontSize));
}

bool LinkTextConverter::hasEmojiHost()
{
    return !platform::setting(platform::Setting::EmojiUrl).isEmpty();
}

QString LinkTextConverter::linkTarget(const QString &address)
{
    QString target = address.startsWith("www.", Qt::CaseInsensitive) ? "http://" + address : address;
    const qsizetype schemeEnd = target.indexOf("://") + 3;
    qsizetype hostEnd = schemeEnd;
    while (hostEnd < target.size() && target.at(hostEnd) != '/')
        ++hostEnd;
    return target.left(hostEnd).toLower() + target.sliced(hostEnd);
}

bool LinkTextConverter::openLink(const QString &address)
{
    return WallRowUtil::openAddress(address);
}

#include "moc_LinkTextConverter.cpp"
