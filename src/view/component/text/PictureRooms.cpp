#include "view/component/text/PictureRooms.h"

#include <QAbstractTextDocumentLayout>
#include <QPaintEngine>
#include <QPainter>
#include <QTextDocument>
#include <QTextLine>

namespace {

// Takes every drawing and keeps none: only the pictures' rectangles are wanted of a line.
class BlankEngine : public QPaintEngine
{
public:
    BlankEngine()
        : QPaintEngine(AllFeatures)
    {}

    bool begin(QPaintDevice *) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState &) override {}
    void drawPixmap(const QRectF &, const QPixmap &, const QRectF &) override {}
    void drawImage(const QRectF &, const QImage &, const QRectF &, Qt::ImageConversionFlags) override {}
    void drawTiledPixmap(const QRectF &, const QPixmap &, const QPointF &) override {}
    void drawTextItem(const QPointF &, const QTextItem &) override {}
    void drawRects(const QRectF *, int) override {}
    void drawLines(const QLineF *, int) override {}
    void drawPath(const QPainterPath &) override {}
    void drawPolygon(const QPointF *, int, PolygonDrawMode) override {}
    Type type() const override { return User; }
};

class Nowhere : public QPaintDevice
{
public:
    QPaintEngine *paintEngine() const override { return &m_engine; }

protected:
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return 96;
        case PdmDepth:
            return 32;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            return int(devicePixelRatioFScale());
        default:
            return 1;
        }
    }

private:
    mutable BlankEngine m_engine;
};

} // namespace

PictureRooms::PictureRooms(QTextDocument &document)
    : m_document(document)
    , m_handler(
          dynamic_cast<QObject *>(document.documentLayout()->handlerForObject(QTextFormat::ImageObject)))
    , m_nowhere(std::make_unique<Nowhere>())
    , m_painter(std::make_unique<QPainter>(m_nowhere.get()))
{
    QAbstractTextDocumentLayout &layout = *m_document.documentLayout();
    // Each registration makes a connection of its own; the one that gives the handler back is the only one.
    layout.unregisterHandler(QTextFormat::ImageObject, m_handler);
    layout.registerHandler(QTextFormat::ImageObject, this);
}

PictureRooms::~PictureRooms()
{
    QAbstractTextDocumentLayout &layout = *m_document.documentLayout();
    layout.unregisterHandler(QTextFormat::ImageObject, this);
    if (m_handler)
        layout.registerHandler(QTextFormat::ImageObject, m_handler);
}

QList<PictureRooms::Room> PictureRooms::roomsOf(const QTextLine &line, QPointF position)
{
    m_rooms.clear();
    line.draw(m_painter.get(), position);
    return std::exchange(m_rooms, {});
}

QSizeF PictureRooms::intrinsicSize(QTextDocument *document, int position, const QTextFormat &format)
{
    // A line that is drawn asks again, and must keep the sizes that the label laid it out with, which are
    // its own handler's: the label's rounds the format's width to whole pixels.
    if (auto *own = qobject_cast<QTextObjectInterface *>(m_handler.data()))
        return own->intrinsicSize(document, position, format);
    const QTextImageFormat image = format.toImageFormat();
    return {image.width(), image.height()};
}

void PictureRooms::drawObject(QPainter *, const QRectF &rect, QTextDocument *, int, const QTextFormat &format)
{
    m_rooms.append({rect, format.toImageFormat()});
}

#include "moc_PictureRooms.cpp"
