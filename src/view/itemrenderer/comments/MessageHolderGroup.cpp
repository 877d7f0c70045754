/*
 * Paints a speech bubble as one closed path, always built with the tail at the left and flipped by
 * the painter when the item is mirrored. The two setters return early on an unchanged value;
 * otherwise they store it, emit the change signal and ask for a repaint, in which paint() reads
 * both flags.
 */
#include "view/itemrenderer/comments/MessageHolderGroup.h"

#include <QPainter>
#include <QPainterPath>

MessageHolderGroup::MessageHolderGroup(QQuickItem *parent)
    : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
}

void MessageHolderGroup::setIsUserIsMessageOwner(bool isOwner)
{
    if (m_isUserIsMessageOwner == isOwner)
        return;
    m_isUserIsMessageOwner = isOwner;
    emit isUserIsMessageOwnerChanged();
    update();
}

void MessageHolderGroup::setIsMirrored(bool isMirrored)
{
    if (m_isMirrored == isMirrored)
        return;
    m_isMirrored = isMirrored;
    emit isMirroredChanged();
    update();
}

void MessageHolderGroup::paint(QPainter *painter)
{
    // Inside the outline, so that it is not cut at the edges.
    const double w = width() - 1;
    const double h = height() - 1;
    const double c = CORNER;
    const double t = TAIL_WIDTH;
    const double o = TAIL_OFFSET;
    // Too small for the tail and both corners, nothing is drawn: w must exceed 7 + 2 * 3 = 13 and
    // h must exceed 10 + 13 = 23.
    if (w <= t + 2 * c || h <= o + TAIL_HEIGHT)
        return;

    QPainterPath path;
    path.moveTo(w - c, 0);
    path.lineTo(t + c, 0);
    path.quadTo(t, 0, t, c);
    path.lineTo(t, o);
    path.lineTo(0, o + TAIL_HEIGHT / 2.0);
    path.lineTo(t, o + TAIL_HEIGHT);
    path.lineTo(t, h - c);
    path.quadTo(t, h, t + c, h);
    path.lineTo(w - c, h);
    path.quadTo(w, h, w, h - c);
    path.lineTo(w, c);
    path.quadTo(w, 0, w - c, 0);

    // Half a pixel in, the one-pixel pen covers whole pixels instead of straddling two.
    painter->translate(0.5, 0.5);
    if (m_isMirrored) {
        // Together these map x to w - x, so the tail's tip moves from 0 to w.
        painter->translate(w, 0);
        painter->scale(-1, 1);
    }
    painter->setPen(QPen(QColor(0xD5D9DB), 1, Qt::SolidLine, Qt::RoundCap, Qt::MiterJoin));
    painter->setBrush(QColor(m_isUserIsMessageOwner ? 0x4A9CF2 : 0xFFFFFF));
    painter->drawPath(path);
}
