#pragma once

#include <QHash>
#include <QImage>
#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

#include <atomic>

class QQuickTextDocument;
class QSGTexture;

// Draws the emoji pictures of a rich text's document where its layout has put them, over the label that
// shows the document. The document holds each picture as a character of the picture's size whose image is
// empty, so the label keeps its room and draws nothing there: the label's own drawing of inline pictures
// lays each one that follows another out to its right, which in a right-to-left line is the wrong side, and
// draws a run of one picture once.
class EmojiLayer : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickTextDocument *document READ document WRITE setDocument NOTIFY documentChanged)

public:
    // Those of the render thread: one for each picture and size.
    class Textures;

    explicit EmojiLayer(QQuickItem *parent = nullptr);
    ~EmojiLayer() override;

    QQuickTextDocument *document() const { return m_document; }
    void setDocument(QQuickTextDocument *document);
    // The textures that it holds: after a frame, one for each picture and size that the frame drew.
    int textureCount() const { return m_textureCount; }

signals:
    void documentChanged();

protected:
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;
    void updatePolish() override;
    QSGNode *updatePaintNode(QSGNode *node, UpdatePaintNodeData *) override;
    void releaseResources() override;

private slots:
    // The scene graph calls the slot of this name, on its own thread, before it lets its graphics go, which
    // the textures must not outlive.
    void invalidateSceneGraph();

private:
    // Where a picture of the document is drawn, in this item's coordinates.
    struct Picture
    {
        QString code;
        QRectF rect;
        QSize pixels; // of the window's
    };

    void place();
    void onArrived(const QString &code);

    QPointer<QQuickTextDocument> m_document;
    QList<Picture> m_pictures;
    // The pictures at the sizes that they are drawn, by code and size, for the drawing to read.
    QHash<QString, QImage> m_images;
    Textures *m_textures = nullptr;
    std::atomic<int> m_textureCount = 0;
    QStringList m_arrived;
};
