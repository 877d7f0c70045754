#include "demo-service/world/EmojiSet.h"

#include "demo-service/world/Artwork.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>

namespace demo {

namespace {

constexpr int SIZE = 72;

void face(QPainter &painter, bool isWinking)
{
    painter.setBrush(QColor(0xFFC83D));
    painter.drawEllipse(QRectF(4, 4, 64, 64));
    painter.setBrush(QColor(0x5B3A1A));
    painter.drawEllipse(QRectF(22, 24, 8, 12));
    if (isWinking)
        painter.drawRect(QRectF(42, 30, 10, 3));
    else
        painter.drawEllipse(QRectF(42, 24, 8, 12));
    QPainterPath smile;
    smile.moveTo(20, 44);
    smile.quadTo(36, 62, 52, 44);
    smile.closeSubpath();
    painter.drawPath(smile);
}

void seedling(QPainter &painter)
{
    painter.setBrush(QColor(0x3E8E41));
    painter.drawRect(QRectF(33, 30, 6, 38));
    painter.setBrush(QColor(0x77B255));
    painter.drawEllipse(QRectF(6, 14, 30, 18));
    painter.drawEllipse(QRectF(36, 6, 30, 20));
}

void heart(QPainter &painter)
{
    QPainterPath shape;
    shape.moveTo(36, 64);
    shape.cubicTo(-6, 36, 8, 2, 36, 20);
    shape.cubicTo(64, 2, 78, 36, 36, 64);
    painter.setBrush(QColor(0xDD2E44));
    painter.drawPath(shape);
}

void thumbsUp(QPainter &painter)
{
    painter.setBrush(QColor(0xFFC83D));
    painter.drawRoundedRect(QRectF(24, 28, 40, 36), 8, 8);
    painter.drawRoundedRect(QRectF(30, 6, 14, 30), 7, 7);
    painter.setBrush(QColor(0x4794E5));
    painter.drawRect(QRectF(8, 30, 14, 34));
}

const QMap<QString, std::function<void(QPainter &)>> &pictures()
{
    static const QMap<QString, std::function<void(QPainter &)>> map{
        {"1f600", [](QPainter &painter) { face(painter, false); }},
        {"1f609", [](QPainter &painter) { face(painter, true); }},
        {"1f331", seedling},
        {"2764", heart},
        {"1f44d", thumbsUp},
    };
    return map;
}

} // namespace

Response EmojiSet::serve(const QString &path)
{
    const QString prefix = ROOT.toString() + "/v1/72x72/";
    const QString code =
        path.startsWith(prefix) && path.endsWith(".png") ? path.sliced(prefix.size()).chopped(4) : QString();
    const auto paint = pictures().constFind(code);
    if (paint == pictures().cend())
        return Refusal{404, "No such picture."}.response();

    QImage picture(SIZE, SIZE, QImage::Format_ARGB32);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    (*paint)(painter);
    painter.end();
    return {.contentType = "image/png", .body = encode(picture, "png")};
}

} // namespace demo
