#pragma once

#include "platform/Timer.h"

#include <QQuickItem>

// Tells a long press from a tap. A press that a child takes can still become a long press, but never a tap.
class PressDetector : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool pressed READ isPressed NOTIFY pressedChanged)

public:
    explicit PressDetector(QQuickItem *parent = nullptr);

    bool isPressed() const { return m_receiver == this; }

signals:
    void clicked();
    // Also for a right click.
    void longPressed();
    void pressedChanged();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseUngrabEvent() override;
    bool childMouseEventFilter(QQuickItem *child, QEvent *event) override;

private:
    void begin(QQuickItem *receiver, const QPointF &scenePosition);
    void follow(const QPointF &scenePosition);
    void end();

    QPointer<QQuickItem> m_receiver; // of the press that is under way
    QPointF m_start;
    platform::Timer m_timer;
};
