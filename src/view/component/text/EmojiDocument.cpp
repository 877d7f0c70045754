/*
 * Supplies a rich text's document with the emoji pictures that its markup names, and only then
 * publishes the markup as the text. The document and the markup may be set in either order, as
 * both run prepare(). A picture that arrives later is put in under the same address, and the text
 * is set again.
 */
#include "view/component/text/EmojiDocument.h"

#include "view/component/text/EmojiPictures.h"

#include <QTextDocument>

namespace {

constexpr QStringView PICTURE_SOURCE = u"<img src=\"emoji:";

} // namespace

EmojiDocument::EmojiDocument(QObject *parent)
    : QObject(parent)
{
    connect(&EmojiPictures::instance(), &EmojiPictures::arrived, this, &EmojiDocument::onArrived);
}

void EmojiDocument::setDocument(QQuickTextDocument *document)
{
    if (m_document == document)
        return;
    m_document = document;
    emit documentChanged();
    prepare();
}

void EmojiDocument::setMarkup(const QString &markup)
{
    if (m_markup == markup)
        return;
    m_markup = markup;
    m_codes = pictureCodes(markup);
    emit markupChanged();
    prepare();
}

QStringList EmojiDocument::pictureCodes(const QString &markup)
{
    QStringList codes;
    // A source of "emoji:1f600" yields "1f600", and the search goes on from its closing quote. A
    // picture named twice is listed twice.
    for (qsizetype at = markup.indexOf(PICTURE_SOURCE); at >= 0; at = markup.indexOf(PICTURE_SOURCE, at)) {
        at += PICTURE_SOURCE.size();
        const qsizetype end = markup.indexOf('"', at);
        // An unclosed source ends the search, as no quote is left for a later one either.
        if (end < 0)
            break;
        codes << markup.sliced(at, end - at);
        at = end;
    }
    return codes;
}

QUrl EmojiDocument::pictureUrl(const QString &code)
{
    // Must equal the source written in the markup, since the document finds a resource by its
    // address.
    return QUrl("emoji:" + code);
}

void EmojiDocument::prepare()
{
    // Without a document nothing could hold the pictures, so the label gets no markup that names one.
    const QString text = m_document || m_codes.isEmpty() ? m_markup : QString();
    // The pictures go in before textChanged, so that they are there when the label takes the text
    // and its images are looked up.
    if (m_document) {
        for (const QString &code : std::as_const(m_codes))
            putPicture(code);
    }
    if (m_text == text)
        return;
    m_text = text;
    emit textChanged();
}

void EmojiDocument::putPicture(const QString &code)
{
    m_document->textDocument()->addResource(QTextDocument::ImageResource, pictureUrl(code),
                                            EmojiPictures::instance().picture(code));
}

void EmojiDocument::onArrived(const QString &code)
{
    // While the text is empty there is nothing to refresh.
    if (!m_document || m_text.isEmpty() || !m_codes.contains(code))
        return;
    putPicture(code);
    // The layout keeps the sizes and the drawing the pictures that it had: only a new text reads them again.
    m_document->textDocument()->setHtml(m_text);
}

#include "moc_EmojiDocument.cpp"
