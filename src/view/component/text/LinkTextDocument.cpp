#include "view/component/text/LinkTextDocument.h"

#include "view/component/text/EmojiPictures.h"

#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextDocument>

namespace {

constexpr QStringView PICTURE_SOURCE = u"<img src=\"emoji:";

} // namespace

LinkTextDocument::LinkTextDocument(QObject *parent)
    : QObject(parent)
{
    connect(&EmojiPictures::instance(), &EmojiPictures::arrived, this, &LinkTextDocument::onArrived);
}

void LinkTextDocument::setDocument(QQuickTextDocument *document)
{
    if (m_document == document)
        return;
    if (m_document)
        disconnect(m_document->textDocument(), nullptr, this, nullptr);
    m_document = document;
    if (m_document) {
        connect(m_document->textDocument(), &QTextDocument::contentsChanged, this,
                &LinkTextDocument::collectLinks);
    }
    emit documentChanged();
    prepare();
}

void LinkTextDocument::setMarkup(const QString &markup)
{
    if (m_markup == markup)
        return;
    m_markup = markup;
    m_codes = pictureCodes(markup);
    emit markupChanged();
    prepare();
}

QStringList LinkTextDocument::pictureCodes(const QString &markup)
{
    QStringList codes;
    for (qsizetype at = markup.indexOf(PICTURE_SOURCE); at >= 0; at = markup.indexOf(PICTURE_SOURCE, at)) {
        at += PICTURE_SOURCE.size();
        const qsizetype end = markup.indexOf('"', at);
        if (end < 0)
            break;
        codes << markup.sliced(at, end - at);
        at = end;
    }
    codes.removeDuplicates();
    return codes;
}

QUrl LinkTextDocument::pictureUrl(const QString &code)
{
    return QUrl("emoji:" + code);
}

void LinkTextDocument::prepare()
{
    // Without a document nothing could hold the pictures, so the label gets no markup that names one.
    const QString text = m_document || m_codes.isEmpty() ? m_markup : QString();
    if (m_document) {
        for (const QString &code : std::as_const(m_codes))
            putPicture(code);
    }
    if (m_text == text)
        return;
    m_text = text;
    emit textChanged();
}

void LinkTextDocument::putPicture(const QString &code)
{
    m_document->textDocument()->addResource(QTextDocument::ImageResource, pictureUrl(code),
                                            EmojiPictures::instance().picture(code));
}

void LinkTextDocument::onArrived(const QString &code)
{
    if (!m_document || m_text.isEmpty() || !m_codes.contains(code))
        return;
    putPicture(code);
    // Pictures that arrive together are drawn again together, once the event loop has handed them all out.
    if (!std::exchange(m_isRedrawPending, true))
        QMetaObject::invokeMethod(this, &LinkTextDocument::redraw, Qt::QueuedConnection);
}

void LinkTextDocument::redraw()
{
    m_isRedrawPending = false;
    if (!m_document)
        return;
    // The label keeps drawing the pictures that it took until a block is said to have changed. The pictures
    // keep the size that the markup gives them, so the text needs neither reading in nor laying out again.
    QTextDocument &document = *m_document->textDocument();
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        emit document.documentLayout()->updateBlock(block);
}

void LinkTextDocument::collectLinks()
{
    QVariantList links;
    const QTextDocument &document = *m_document->textDocument();
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto part = block.begin(); !part.atEnd(); ++part) {
            const QTextFragment fragment = part.fragment();
            if (!fragment.charFormat().isAnchor())
                continue;
            const QString address = fragment.charFormat().anchorHref();
            const int end = fragment.position() + fragment.length();
            // One link may be cut into pieces of different formats.
            if (!links.isEmpty()) {
                QVariantMap last = links.constLast().toMap();
                if (last["address"] == address && last["end"] == fragment.position()) {
                    last["end"] = end;
                    links.last() = last;
                    continue;
                }
            }
            links << QVariantMap{{"address", address}, {"start", fragment.position()}, {"end", end}};
        }
    }
    if (links == m_links)
        return;
    m_links = links;
    emit linksChanged();
}

#include "moc_LinkTextDocument.cpp"
