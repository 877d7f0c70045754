#pragma once

#include <QObject>
#include <QPointer>
#include <QRectF>
#include <QTextImageFormat>
#include <QTextObjectInterface>

#include <memory>

class QPaintDevice;
class QTextDocument;
class QTextLine;

// Where the drawing of a document's lines puts their inline pictures. Drawing a line, Qt orders its runs as
// for the glyphs of its text, by the paragraph's embedding levels, and hands each picture's rectangle to the
// document's handler of pictures: while this lives it is that handler, draws nothing and writes the
// rectangles down, and answers each picture's size as the label's own does. That one is given back after.
class PictureRooms : public QObject, public QTextObjectInterface
{
    Q_OBJECT
    Q_INTERFACES(QTextObjectInterface)

public:
    struct Room
    {
        QRectF rect;
        QTextImageFormat format;
    };

    explicit PictureRooms(QTextDocument &document);
    ~PictureRooms() override;

    // The rooms of a laid-out line's pictures, in the order in which it draws them, for a layout at that
    // position.
    QList<Room> roomsOf(const QTextLine &line, QPointF position);

    QSizeF intrinsicSize(QTextDocument *, int, const QTextFormat &format) override;
    void drawObject(QPainter *, const QRectF &rect, QTextDocument *, int, const QTextFormat &format) override;

private:
    QTextDocument &m_document;
    QPointer<QObject> m_handler; // the document's own
    // What the lines are drawn to, which keeps nothing of them.
    std::unique_ptr<QPaintDevice> m_nowhere;
    std::unique_ptr<QPainter> m_painter;
    QList<Room> m_rooms;
};
