#include "view/component/text/EmojiLayer.h"

#include "view/component/text/EmojiPictures.h"
#include "view/component/text/PictureRooms.h"

#include <QAbstractTextDocumentLayout>
#include <QQuickTextDocument>
#include <QQuickWindow>
#include <QRunnable>
#include <QSGImageNode>
#include <QSGTransformNode>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

#include <optional>

namespace {

constexpr QStringView PICTURE_SCHEME = u"emoji:";

// Where a picture of that format is drawn, from the left and right of its room on the line and the line's
// top.
QRectF drawnRect(const QTextImageFormat &format, qreal left, qreal right, const QTextLine &line, qreal top)
{
    const qreal baseline = top + line.ascent();
    return {left, baseline - format.doubleProperty(EmojiPictures::DRAWN_ASCENT), right - left,
            format.doubleProperty(EmojiPictures::DRAWN_HEIGHT)};
}

// How far down its room a line lower than its block's least height for lines sits: what is added lies above.
qreal raised(const QTextBlock &block, const QTextLine &line)
{
    const QTextBlockFormat format = block.blockFormat();
    if (format.lineHeightType() != QTextBlockFormat::MinimumHeight)
        return 0;
    return std::max(0.0, format.lineHeight() - line.height());
}

// Whether the paragraph runs left to right and holds nothing that runs the other way, digits of the Arabic
// kind included.
bool isLeftToRight(const QTextBlock &block, QStringView text)
{
    if (block.textDirection() != Qt::LeftToRight)
        return false;
    return std::ranges::none_of(text, [](QChar character) {
        switch (character.direction()) {
        case QChar::DirR:
        case QChar::DirAL:
        case QChar::DirAN:
        case QChar::DirRLE:
        case QChar::DirRLO:
        case QChar::DirRLI:
            return true;
        default:
            // A surrogate's direction is that of the pair, which in the planes beyond holds right-to-left
            // scripts too.
            return character.isHighSurrogate();
        }
    });
}

} // namespace

class EmojiLayer::Textures
{
public:
    ~Textures() { qDeleteAll(m_textures); }

    QSGTexture *texture(QQuickWindow &window, const QString &key, const QImage &image)
    {
        QSGTexture *&texture = m_textures[key];
        if (!texture)
            texture = window.createTextureFromImage(image);
        return texture;
    }

    void forget(const QString &code)
    {
        m_textures.removeIf([&](const auto &texture) {
            if (!texture.key().startsWith(code + '_'))
                return false;
            delete texture.value();
            return true;
        });
    }

    // Those of the pictures no longer drawn go.
    void keepOnly(const QSet<QString> &keys)
    {
        m_textures.removeIf([&](const auto &texture) {
            if (keys.contains(texture.key()))
                return false;
            delete texture.value();
            return true;
        });
    }

    qsizetype count() const { return m_textures.size(); }

private:
    QHash<QString, QSGTexture *> m_textures;
};

namespace {

// Textures go where they were made, on the render thread; a job that a closing window drops unrun takes
// them along.
class TexturesRelease : public QRunnable
{
public:
    explicit TexturesRelease(std::unique_ptr<EmojiLayer::Textures> textures)
        : m_textures(std::move(textures))
    {}

    void run() override { m_textures.reset(); }

private:
    std::unique_ptr<EmojiLayer::Textures> m_textures;
};

} // namespace

EmojiLayer::EmojiLayer(QQuickItem *parent)
    : QQuickItem(parent)
{
    setFlag(ItemHasContents);
    connect(&EmojiPictures::instance(), &EmojiPictures::arrived, this, &EmojiLayer::onArrived);
}

EmojiLayer::~EmojiLayer()
{
    delete m_textures;
}

void EmojiLayer::setDocument(QQuickTextDocument *document)
{
    if (m_document == document)
        return;
    if (m_document)
        disconnect(m_document->textDocument()->documentLayout(), nullptr, this, nullptr);
    m_document = document;
    if (m_document) {
        // Whatever moves the text, a new text, a new width or side, lays it out again.
        QAbstractTextDocumentLayout *layout = m_document->textDocument()->documentLayout();
        connect(layout, &QAbstractTextDocumentLayout::update, this, &EmojiLayer::polish);
        connect(layout, &QAbstractTextDocumentLayout::documentSizeChanged, this, &EmojiLayer::polish);
    }
    emit documentChanged();
    polish();
}

void EmojiLayer::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    polish();
}

void EmojiLayer::updatePolish()
{
    place();
    // Here, on the thread of the pictures, which the drawing may not be on.
    QHash<QString, QImage> images;
    for (const Picture &picture : std::as_const(m_pictures)) {
        const QString key = EmojiPictures::sizedKey(picture.code, picture.pixels);
        if (images.contains(key))
            continue;
        const auto known = m_images.constFind(key);
        images.insert(key, known != m_images.cend()
                               ? *known
                               : EmojiPictures::instance().scaled(picture.code, picture.pixels));
    }
    m_images = std::move(images);
    update();
}

void EmojiLayer::place()
{
    m_pictures.clear();
    if (!m_document)
        return;
    const qreal ratio = window() ? window()->effectiveDevicePixelRatio() : 1;
    QTextDocument &document = *m_document->textDocument();
    // Laid out to its end first.
    document.documentLayout()->documentSize();
    // Each room is where the line's own drawing, as the label's, puts it, in the order of its runs, which
    // the edges of a cursor tell wrongly beside digits and on wrapped lines that mix both ways; each of those
    // also lays its line out again. Only lines with pictures are drawn so, which in most texts are few.
    std::optional<PictureRooms> rooms;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const QTextLayout &layout = *block.layout();
        const QString text = block.text();
        if (!text.contains(QChar::ObjectReplacementCharacter))
            continue;
        // Where nothing runs right to left, the edges of each picture's character are where its room is.
        if (isLeftToRight(block, text)) {
            for (auto part = block.begin(); !part.atEnd(); ++part) {
                const QTextFragment fragment = part.fragment();
                const QTextImageFormat format = fragment.charFormat().toImageFormat();
                if (!format.isValid() || !format.name().startsWith(PICTURE_SCHEME))
                    continue;
                for (int at = fragment.position() - block.position(), end = at + fragment.length(); at < end;
                     ++at) {
                    const QTextLine line = layout.lineForTextPosition(at);
                    const qreal top = layout.position().y() + line.y() - raised(block, line);
                    const qreal left = layout.position().x();
                    const QRectF rect = drawnRect(format, left + line.cursorToX(at),
                                                  left + line.cursorToX(at + 1), line, top);
                    m_pictures.append({format.name().mid(PICTURE_SCHEME.size()), rect,
                                       (rect.size() * ratio).toSize().expandedTo({1, 1})});
                }
            }
            continue;
        }
        for (int lineNumber = 0; lineNumber < layout.lineCount(); ++lineNumber) {
            const QTextLine line = layout.lineAt(lineNumber);
            if (!QStringView(text)
                     .sliced(line.textStart(), line.textLength())
                     .contains(QChar::ObjectReplacementCharacter))
                continue;
            if (!rooms)
                rooms.emplace(document);
            const qreal top = layout.position().y() + line.y() - raised(block, line);
            for (const PictureRooms::Room &room : rooms->roomsOf(line, layout.position())) {
                if (!room.format.name().startsWith(PICTURE_SCHEME))
                    continue;
                const QRectF rect = drawnRect(room.format, room.rect.left(), room.rect.right(), line, top);
                m_pictures.append({room.format.name().mid(PICTURE_SCHEME.size()), rect,
                                   (rect.size() * ratio).toSize().expandedTo({1, 1})});
            }
        }
    }
}

void EmojiLayer::onArrived(const QString &code)
{
    // A texture made of what stood for the picture until now, shown or not, is not to be drawn again.
    m_arrived << code;
    bool isShown = false;
    for (const Picture &picture : std::as_const(m_pictures)) {
        if (picture.code != code)
            continue;
        m_images.insert(EmojiPictures::sizedKey(code, picture.pixels),
                        EmojiPictures::instance().scaled(code, picture.pixels));
        isShown = true;
    }
    if (isShown)
        update();
}

QSGNode *EmojiLayer::updatePaintNode(QSGNode *node, UpdatePaintNodeData *)
{
    // A node that keeps its place in the tree: the software renderer places what is later added to a bare
    // node at the window's corner.
    if (!node)
        node = new QSGTransformNode;
    // Drawn afresh: a new layout moves every picture, and a picture that arrives is in many places.
    while (QSGNode *image = node->firstChild())
        delete image;
    if (!m_textures)
        m_textures = new Textures;
    for (const QString &code : std::exchange(m_arrived, {}))
        m_textures->forget(code);
    QSet<QString> shown;
    for (const Picture &picture : std::as_const(m_pictures)) {
        if (picture.rect.isEmpty())
            continue;
        QSGImageNode *image = window()->createImageNode();
        image->setFlag(QSGNode::OwnedByParent);
        const QString key = EmojiPictures::sizedKey(picture.code, picture.pixels);
        shown.insert(key);
        image->setTexture(m_textures->texture(*window(), key, m_images.value(key)));
        // Across, between pixels where the line puts it there, as it does the font's own glyphs.
        image->setRect(QRectF(QPointF(picture.rect.x(), qRound(picture.rect.y())), picture.rect.size()));
        image->setFiltering(QSGTexture::Linear);
        node->appendChildNode(image);
    }
    m_textures->keepOnly(shown);
    m_textureCount = m_textures->count();
    return node;
}

void EmojiLayer::invalidateSceneGraph()
{
    delete std::exchange(m_textures, nullptr);
    m_textureCount = 0;
}

void EmojiLayer::releaseResources()
{
    if (m_textures) {
        window()->scheduleRenderJob(
            new TexturesRelease(std::unique_ptr<Textures>(std::exchange(m_textures, nullptr))),
            QQuickWindow::BeforeSynchronizingStage);
    }
}

#include "moc_EmojiLayer.cpp"
