#include "view/component/text/EmojiPictures.h"

#include "kit/contentCache/MobileContentCache.h"
#include "platform/Settings.h"

#include <QPainter>
#include <QRegularExpression>

namespace {

bool isCode(const QString &code)
{
    static const QRegularExpression pattern("^[0-9a-f]{1,6}(-[0-9a-f]{1,6}){0,3}$");
    return pattern.match(code).hasMatch();
}

} // namespace

QImage EmojiPictures::picture(const QString &code)
{
    if (const auto known = m_pictures.constFind(code); known != m_pictures.cend())
        return *known;

    const QImage characters = drawCharacters(code, {PICTURE_SIZE, PICTURE_SIZE});
    m_pictures.insert(code, characters);
    if (const QString address = pictureAddress(code); !address.isEmpty()) {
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
    if (!isCode(code))
        return picture;

    QString characters;
    for (const QString &part : code.split('-')) {
        const char32_t codePoint = part.toUInt(nullptr, 16);
        characters += QString::fromUcs4(&codePoint, 1);
    }
    QFont font("Noto Color Emoji");
    font.setPixelSize(std::max(1, size.height() * 4 / 5));
    QPainter painter(&picture);
    painter.setFont(font);
    painter.drawText(picture.rect(), Qt::AlignCenter, characters);
    return picture;
}

#include "moc_EmojiPictures.cpp"
