#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

// Turns a comment's text into the markup that a link text field shows: the text as typed, with its line
// breaks, emoji as pictures and web addresses as links. Nothing that the text holds can become markup of its
// own, and the only pictures are those of "emoji:<code>", named by the characters: those of the emoji set
// where a host of its pictures is set, and otherwise each sequence that the system's emoji font draws as
// one. The texts shown last are kept, converted, at each size.
class LinkTextConverter : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    static constexpr int DEFAULT_FONT_SIZE = 36;
    // The longest sequences that an emoji font draws as one, a couple kissing in two skin tones, have ten.
    static constexpr qsizetype MOST_SEQUENCE_PARTS = 16;
    // How many characters of texts and their markup are kept converted: some hundreds of cards and comments.
    static constexpr qsizetype CACHED_CHARACTERS = 1 << 20;

    // In time linear in the text's length. A size of 0 counts as the default.
    Q_INVOKABLE static QString getHtmlString(const QString &text, int fontSize = 0);

    // The steps, on a text whose "<", ">" and "&" have been escaped.
    static QString replaceEmoticons(const QString &text, int fontSize);
    // Without a host, in place of the above: each grapheme cluster that the emoji font draws as an emoji
    // becomes one picture. That is a flag, a keycap, a sequence joined into one, a skin tone, a character
    // followed by the emoji selector, or one that is an emoji by default; ✓, ♥ or © by themselves stay text.
    static QString replaceEmojiSequences(const QString &text, int fontSize);
    // The code of such a cluster's picture, or nothing for text.
    static QString emojiSequenceCode(QStringView cluster);
    static QString formatLinks(const QString &markup);
    // Whether a plain label would draw the text otherwise than a link text field: it holds an emoji, or a
    // symbol that the plain label's fallback gives to the emoji font, in colour, rather than the text's.
    Q_INVOKABLE static bool hasEmoji(const QString &text, int fontSize = 0);
    // A symbol beyond the keyboard's, or a selector of the form of one: drawn as text, in a font of text.
    static bool isTextSymbol(char32_t character);
    // A code point as the emoji set names it: lower-case hexadecimal, without leading zeros.
    static QString codeText(char32_t codePoint);
    // The picture of a code, from the emoji set or else drawn in the system's emoji font.
    static QString getEmotionString(const QString &code, int fontSize);
    static bool hasEmojiHost();
    // Where a link leads: "http://" is put before "www.", and the scheme and the host are in lower case.
    static QString linkTarget(const QString &address);
    // Opens an address by the wall's rule on schemes; answers false for one that is not opened.
    Q_INVOKABLE static bool openLink(const QString &address);
};
