/*
 * Follows one press at a time, whether it lands on this item or on a child whose mouse events pass
 * through the filter. Both ways lead through begin(), follow() and end(), which share m_receiver:
 * it is set while a press is under way and null otherwise. Moving too far, lifting or losing the
 * grab ends the press; a timer that runs out first makes it long.
 */
#include "view/component/PressDetector.h"

#include "model/consts/Constants.h"

PressDetector::PressDetector(QQuickItem *parent)
    : QQuickItem(parent)
{
    setAcceptedMouseButtons(Qt::LeftButton | Qt::RightButton);
    setFiltersChildMouseEvents(true);
}

void PressDetector::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::RightButton) {
        end();
        emit longPressed();
    } else {
        begin(this, event->scenePosition());
    }
}

void PressDetector::mouseMoveEvent(QMouseEvent *event)
{
    follow(event->scenePosition());
}

void PressDetector::mouseReleaseEvent(QMouseEvent *event)
{
    follow(event->scenePosition());
    // Read before end() clears the receiver. A press that moved too far or has already become long
    // has none left, so its lift is no tap.
    const bool isTap = isPressed() && contains(event->position());
    end();
    if (isTap)
        emit clicked();
}

void PressDetector::mouseUngrabEvent()
{
    end();
}

bool PressDetector::childMouseEventFilter(QQuickItem *child, QEvent *event)
{
    // The mouse event that Qt makes of a touch is no QMouseEvent.
    const auto *mouse = dynamic_cast<QSinglePointEvent *>(event);
    if (event->type() == QEvent::MouseButtonPress && mouse->button() == Qt::LeftButton)
        begin(child, mouse->scenePosition());
    else if (event->type() == QEvent::MouseMove)
        follow(mouse->scenePosition());
    else if (event->type() == QEvent::MouseButtonRelease || event->type() == QEvent::UngrabMouse)
        end();
    // The event is not swallowed, so the child still handles its own clicks.
    return false;
}

void PressDetector::begin(QQuickItem *receiver, const QPointF &scenePosition)
{
    m_receiver = receiver;
    m_start = mapFromScene(scenePosition);
    m_timer.start(std::chrono::milliseconds(Constants::LONG_PRESS_TIME), [this] {
        // The lift that follows must not click the child.
        if (m_receiver)
            m_receiver->ungrabMouse();
        end();
        emit longPressed();
    });
    emit pressedChanged();
}

void PressDetector::follow(const QPointF &scenePosition)
{
    const QPointF way = mapFromScene(scenePosition) - m_start;
    // The longer axis decides: a way of (3, -7) counts as 7.
    if (std::max(std::abs(way.x()), std::abs(way.y())) > Constants::ALLOWED_PIXELS_MOVEMENT)
        end();
}

void PressDetector::end()
{
    m_timer.stop();
    // A second call finds no receiver and emits nothing, so the ways of ending a press may
    // overlap.
    if (std::exchange(m_receiver, nullptr))
        emit pressedChanged();
}

#include "moc_PressDetector.cpp"
