#include "view/component/text/EmojiPictures.h"

#include "kit/contentCache/MobileContentCache.h"
#include "platform/Settings.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QRegularExpression>

namespace {

bool isCode(const QString &code)
{
    static const QRegularExpression pattern("^[0-9a-f]{1,6}(-[0-9a-f]{1,6}){0,3}$");
    return pattern.match(code).hasMatch();
}

bool hasHost()
{
    return !platform::setting(platform::Setting::EmojiUrl).isEmpty();
}

QString charactersOf(const QString &code)
{
    if (!isCode(code))
        return {};
    QString characters;
    for (const QString &part : code.split('-')) {
        const char32_t codePoint = part.toUInt(nullptr, 16);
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
        kit::MobileContentCache::instance().load(address, {PICTURE_SIZE, PICTURE_SIZE}, this,
                                                 [this, code](const QImage &loaded) {
                                                     if (loaded.isNull())
                                                         return;
                                                     m_pictures.insert(code, loaded);
                                                     emit arrived(code);
                                                 });
    }
    return characters;
}

QTextImageFormat EmojiPictures::format(const QString &code, int fontSize)
{
    const QString key = code + '_' + QString::number(fontSize);
    if (const auto known = m_formats.constFind(key); known != m_formats.cend())
        return *known;

    QTextImageFormat format;
    if (hasHost() || !isCode(code)) {
        format.setWidth(fontSize);
        format.setHeight(fontSize);
        format.setVerticalAlignment(QTextCharFormat::AlignMiddle);
    } else {
        const QSizeF cell = cellOf(charactersOf(code), fontSize);
        format.setWidth(cell.width());
        format.setHeight(cell.height());
        // Its lines reach as far below the baseline as the text's, so the picture stands on their bottom.
        format.setVerticalAlignment(QTextCharFormat::AlignBottom);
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
