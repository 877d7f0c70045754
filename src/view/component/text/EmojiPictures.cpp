#include "view/component/text/EmojiPictures.h"

#include "controller/helper/LinkTextConverter.h"
#include "kit/contentCache/MobileContentCache.h"
#include "platform/Settings.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <QPainter>
#include <QRegularExpression>

#include <cmath>

namespace {

// As many as a code of the converter's may have.
constexpr qsizetype MOST_PARTS = LinkTextConverter::MOST_SEQUENCE_PARTS;

bool isCode(const QString &code)
{
    static const QRegularExpression pattern(
        QString("^[0-9a-f]{1,6}(-[0-9a-f]{1,6}){0,%1}$").arg(MOST_PARTS - 1));
    return pattern.match(code).hasMatch();
}

// The characters of a code, as the emoji font is to draw them. It draws its own as emoji whatever follows
// them, and the emoji selector would only split a keycap or a joined flag into its parts: Qt gives the
// selector to another font than the character before it.
QString charactersOf(const QString &code)
{
    if (!isCode(code))
        return {};
    constexpr char32_t EMOJI_VARIATION_SELECTOR = 0xFE0F;
    QString characters;
    for (const QString &part : code.split('-')) {
        const char32_t codePoint = part.toUInt(nullptr, 16);
        if (codePoint != EMOJI_VARIATION_SELECTOR)
            characters += QString::fromUcs4(&codePoint, 1);
    }
    return characters;
}

QFont emojiFont(qreal pixelSize)
{
    QFont font("Noto Color Emoji");
    font.setPixelSize(std::max(1, qRound(pixelSize)));
    return font;
}

// Where the emoji font draws the characters: as wide as they advance, as high as its lines.
QSizeF cellOf(const QString &characters, int pixelSize)
{
    const QFontMetricsF metrics(emojiFont(pixelSize));
    return {metrics.horizontalAdvance(characters), metrics.height()};
}

} // namespace

QImage EmojiPictures::picture(const QString &code)
{
    if (const auto known = m_pictures.constFind(code); known != m_pictures.cend())
        return *known;

    const QString address = pictureAddress(code);
    // The font's own are drawn as large as the font draws them at this size; the set's are squares.
    const QSize size = address.isEmpty() && isCode(code) ? cellOf(charactersOf(code), PICTURE_SIZE).toSize()
                                                         : QSize(PICTURE_SIZE, PICTURE_SIZE);
    const QImage characters = drawCharacters(code, size);
    m_pictures.insert(code, characters);
    if (!address.isEmpty()) {
        kit::MobileContentCache::instance().load(
            address, {PICTURE_SIZE, PICTURE_SIZE}, this, [this, code](const QImage &loaded) {
                if (loaded.isNull())
                    return;
                m_pictures.insert(code, loaded);
                m_scaled.removeIf([&](const auto &scaled) { return scaled.key().startsWith(code + '_'); });
                emit arrived(code);
            });
    }
    return characters;
}

QImage EmojiPictures::scaled(const QString &code, QSize size)
{
    const QString key = sizedKey(code, size);
    if (const auto known = m_scaled.constFind(key); known != m_scaled.cend())
        return *known;
    return *m_scaled.insert(key, picture(code).scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

QString EmojiPictures::sizedKey(const QString &code, QSize size)
{
    return code + '_' + QString::number(size.width()) + 'x' + QString::number(size.height());
}

QTextImageFormat EmojiPictures::format(const QString &code, const QFont &textFont)
{
    const QString key = code + '_' + textFont.key();
    if (const auto known = m_formats.constFind(key); known != m_formats.cend())
        return *known;

    const int fontSize = textFont.pixelSize() > 0 ? textFont.pixelSize() : QFontInfo(textFont).pixelSize();
    const QFontMetricsF text(textFont);
    QTextImageFormat format;
    // The room on the line reaches no higher than the text's own characters and not below the baseline, so a
    // line is as high with pictures as without; the label rounds it to whole pixels, which must not be more.
    format.setHeight(std::floor(text.ascent()));
    if (LinkTextConverter::hasEmojiHost() || !isCode(code)) {
        // A square of the text's size, centred on its line.
        format.setWidth(fontSize);
        format.setProperty(DRAWN_HEIGHT, qreal(fontSize));
        format.setProperty(DRAWN_ASCENT, (fontSize + text.ascent() - text.descent()) / 2);
    } else {
        const QFontMetricsF metrics(emojiFont(fontSize));
        format.setWidth(metrics.horizontalAdvance(charactersOf(code)));
        format.setProperty(DRAWN_HEIGHT, metrics.height());
        format.setProperty(DRAWN_ASCENT, metrics.ascent());
    }
    return *m_formats.insert(key, format);
}

QString EmojiPictures::pictureAddress(const QString &code)
{
    const QString host = platform::setting(platform::Setting::EmojiUrl);
    if (host.isEmpty() || !isCode(code))
        return {};
    return (host.endsWith('/') ? host.chopped(1) : host) + "/emoji/v1/72x72/" + code + ".png";
}

QImage EmojiPictures::drawCharacters(const QString &code, QSize size)
{
    QImage picture(size, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    const QString characters = charactersOf(code);
    if (characters.isEmpty())
        return picture;

    const QSizeF cell = cellOf(characters, PICTURE_SIZE);
    const qreal scale = std::min(size.width() / cell.width(), size.height() / cell.height());
    QPainter painter(&picture);
    painter.setFont(emojiFont(PICTURE_SIZE * scale));
    painter.drawText(picture.rect(), Qt::AlignCenter, characters);
    return picture;
}

#include "moc_EmojiPictures.cpp"
