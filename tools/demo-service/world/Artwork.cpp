#include "demo-service/world/Artwork.h"

#include "demo-service/world/Mp4.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPdfWriter>
#include <QRandomGenerator>

#include <array>
#include <cmath>

namespace demo {

namespace {

constexpr QRect scene({0, 0}, Artwork::pictureSize);
constexpr std::array<QRgb, 6> accents = {0x7751D6, 0x209E61, 0xD9A516, 0x4794E5, 0xE06055, 0x1FA5A5};

struct Daylight
{
    QRgb zenith, horizon, sun, land;
};

constexpr std::array<Daylight, 3> daylights = {{
    {0x9CC8F5, 0xE3F5E6, 0xFFF6C9, 0x6DB88A},
    {0xF5B48C, 0xFDEFCB, 0xFFFBE8, 0x93B070},
    {0x7385CF, 0xF6CFD0, 0xFFE9B8, 0x5A9487},
}};

// A picture of the given size, painted in the coordinates of `window`.
QImage painted(QSize size, QRect window, const std::function<void(QPainter &)> &paint)
{
    QImage picture(size, QImage::Format_RGB32);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setWindow(window);
    paint(painter);
    painter.end();
    return picture;
}

void paintDisc(QPainter &painter, QPointF centre, qreal radius, const QColor &colour)
{
    painter.setBrush(colour);
    painter.drawEllipse(centre, radius, radius);
}

void paintSunrise(QPainter &painter, int variant, qreal sunrise)
{
    const Daylight &light = daylights[variant % daylights.size()];
    QLinearGradient sky(0, 0, 0, 420);
    sky.setStops({{0, QColor(light.zenith)}, {1, QColor(light.horizon)}});
    painter.fillRect(scene, sky);
    paintDisc(painter, {930 - 290.0 * (variant % 3), 190 - 90 * sunrise}, 64, light.sun);

    for (int ridge = 0; ridge < 3; ++ridge) {
        const auto crest = [&](qreal x) {
            return QPointF(x,
                           330 + 85 * ridge + (46 - 10 * ridge) * std::sin(x / 190 + 2.1 * ridge + variant));
        };
        const QColor colour = QColor(light.land).darker(85 + 22 * ridge);
        QPainterPath hill({0, qreal(scene.height())});
        for (int x = 0; x <= scene.width(); x += 10)
            hill.lineTo(crest(x));
        hill.lineTo(scene.width(), scene.height());
        painter.fillPath(hill, colour);

        for (int x = 140 + 170 * ridge; ridge > 0 && x < scene.width(); x += 410) {
            const qreal crown = 14 + 14 * ridge;
            painter.fillRect(QRectF(crest(x) - QPointF(4, crown), QSizeF(8, crown + 6)), QColor(0x6B5645));
            paintDisc(painter, crest(x) - QPointF(0, 1.6 * crown), crown, colour.darker(120));
        }
    }
}

void paintHills(QPainter &painter, int variant)
{
    paintSunrise(painter, variant, 0);
}

void paintFlowers(QPainter &painter, int variant)
{
    paintHills(painter, variant);
    QRandomGenerator random(variant);
    for (int x = 70; x < scene.width(); x += 118) {
        const QPointF head(x, random.bounded(290, 500));
        const qreal petal = random.bounded(17, 26);
        const QColor colour = QColor(accents[random.bounded(3) * 2]).lighter(125);
        painter.fillRect(QRectF(head - QPointF(4, 0), QSizeF(8, scene.height())), QColor(0x2C6B47));
        for (int angle = 0; angle < 360; angle += 60)
            paintDisc(painter, head + QLineF::fromPolar(1.35 * petal, angle + x).p2(), petal, colour);
        paintDisc(painter, head, 0.8 * petal, 0xFFF3C4);
    }
}

void paintPortrait(QPainter &painter, int variant)
{
    painter.fillRect(painter.window(), QColor(accents[variant % accents.size()]));
    paintDisc(painter, {50, 39}, 14, Qt::white);
    painter.drawChord(QRect(24, 58, 52, 34), 0, 180 * 16);
}

QByteArray film(int variant)
{
    constexpr QSize size(480, 240);
    constexpr int frameCount = 24;
    QByteArrayList frames;
    for (int i = 0; i < frameCount; ++i) {
        const auto paint = [&](QPainter &painter) { paintSunrise(painter, variant, qreal(i) / frameCount); };
        frames << encode(painted(size, scene, paint), "jpeg");
    }
    return motionJpegMp4(frames, size, 8);
}

QByteArray plantingPlan()
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setTitle("Planting plan");
    writer.setResolution(72);

    QPainter painter(&writer);
    painter.setFont(QFont("Roboto", 24, QFont::Bold));
    painter.drawText(40, 70, "Planting plan");
    painter.setFont(QFont("Roboto", 14));
    int bed = 0;
    for (const char *crop :
         {"Tomatoes and basil", "Runner beans", "Carrots and leeks", "Squash", "Sunflowers"}) {
        const QRect plot(40, 100 + 70 * bed, 480, 56);
        painter.fillRect(plot, QColor(0xDAF2E4));
        painter.drawText(plot, Qt::AlignCenter, QString("Bed %1: %2").arg(++bed).arg(crop));
    }
    painter.end();
    return buffer.data();
}

} // namespace

QByteArray Artwork::render(const QByteArray &pictureFormat) const
{
    const auto picture = [&](QSize size, QRect window, auto paint) {
        return encode(painted(size, window, [&](QPainter &painter) { paint(painter, variant); }),
                      pictureFormat);
    };
    switch (motif) {
    case Motif::Hills:
        return picture(pictureSize, scene, paintHills);
    case Motif::Flowers:
        return picture(pictureSize, scene, paintFlowers);
    case Motif::Portrait:
        return picture({256, 256}, {0, 0, 100, 100}, paintPortrait);
    case Motif::Film:
        return film(variant);
    case Motif::PlantingPlan:
        return plantingPlan();
    }
    return {};
}

QByteArray encode(const QImage &picture, const QByteArray &format)
{
    QBuffer buffer;
    picture.save(&buffer, format.constData(), format == "jpeg" ? 90 : -1);
    return buffer.data();
}

} // namespace demo
