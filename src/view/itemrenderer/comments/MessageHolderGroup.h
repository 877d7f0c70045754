#pragma once

#include <QQuickPaintedItem>

// The speech bubble behind a comment, with its tail at the left; a mirrored row puts the tail at the right.
// Blue for the signed-in user's own comments, white with a grey outline for the others'.
class MessageHolderGroup : public QQuickPaintedItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool isUserIsMessageOwner READ isUserIsMessageOwner WRITE setIsUserIsMessageOwner NOTIFY
                   isUserIsMessageOwnerChanged)
    Q_PROPERTY(int tailWidth MEMBER TAIL_WIDTH CONSTANT)
    Q_PROPERTY(int corner MEMBER CORNER CONSTANT)
    Q_PROPERTY(bool isMirrored READ isMirrored WRITE setIsMirrored NOTIFY isMirroredChanged)

public:
    static constexpr int CORNER = 3;
    static constexpr int TAIL_WIDTH = 7;
    static constexpr int TAIL_HEIGHT = 13;
    static constexpr int TAIL_OFFSET = 10;

    explicit MessageHolderGroup(QQuickItem *parent = nullptr);

    bool isUserIsMessageOwner() const { return m_isUserIsMessageOwner; }
    void setIsUserIsMessageOwner(bool isOwner);
    bool isMirrored() const { return m_isMirrored; }
    void setIsMirrored(bool isMirrored);

    void paint(QPainter *painter) override;

signals:
    void isUserIsMessageOwnerChanged();
    void isMirroredChanged();

private:
    bool m_isUserIsMessageOwner = false;
    bool m_isMirrored = false;
};
