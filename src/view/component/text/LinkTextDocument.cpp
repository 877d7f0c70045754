#include "view/component/text/LinkTextDocument.h"

#include "controller/helper/LinkTextConverter.h"
#include "view/component/text/EmojiPictures.h"

#include <QFontMetricsF>
#include <QQuickItem>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

namespace {

constexpr QStringView PICTURE_SCHEME = u"emoji:";
// After the text's own font, on the symbols only, the one that draws as text what the emoji font would draw
// in colour, dark on a dark bubble: ✓, ♥ or ↔ by themselves. It is one of those that the client ships. The
// letters of every script keep the fonts that they have in every other label.
constexpr const char *TEXT_SYMBOLS_FAMILY = "DejaVu Sans";

// Inserts a run of the text in its format; with fonts for symbols, its symbols in those.
void insertText(QTextCursor &cursor, QStringView text, const QTextCharFormat &format,
                const QStringList &symbolFamilies)
{
    if (symbolFamilies.isEmpty())
        return cursor.insertText(text.toString(), format);
    QTextCharFormat symbols = format;
    symbols.setFontFamilies(symbolFamilies);
    qsizetype start = 0;
    bool isInSymbols = false;
    for (qsizetype at = 0, next = 0; at < text.size(); at = next) {
        const bool isPair =
            text[at].isHighSurrogate() && at + 1 < text.size() && text[at + 1].isLowSurrogate();
        next = at + (isPair ? 2 : 1);
        const bool isSymbol = LinkTextConverter::isTextSymbol(
            isPair ? QChar::surrogateToUcs4(text[at], text[at + 1]) : text[at].unicode());
        if (isSymbol == isInSymbols)
            continue;
        if (at > start)
            cursor.insertText(text.sliced(start, at - start).toString(), isInSymbols ? symbols : format);
        start = at;
        isInSymbols = isSymbol;
    }
    if (start < text.size())
        cursor.insertText(text.sliced(start).toString(), isInSymbols ? symbols : format);
}

// The converter escapes only these.
QChar escapedCharacter(QStringView name)
{
    if (name == u"lt")
        return '<';
    if (name == u"gt")
        return '>';
    if (name == u"quot")
        return '"';
    return '&';
}

QString unescaped(QStringView text)
{
    QString result;
    result.reserve(text.size());
    for (qsizetype at = 0; at < text.size();) {
        const qsizetype escape = text.indexOf('&', at);
        if (escape < 0) {
            result += text.sliced(at);
            break;
        }
        const qsizetype end = text.indexOf(';', escape);
        result += text.sliced(at, escape - at);
        if (end < 0) { // not the converter's; taken as it stands
            result += text.sliced(escape);
            break;
        }
        result += escapedCharacter(text.sliced(escape + 1, end - escape - 1));
        at = end + 1;
    }
    return result;
}

// The value of an attribute of one of the converter's tags, which quotes every value.
QString attribute(QStringView tag, const QString &name)
{
    const qsizetype start = tag.indexOf(name + "=\"");
    if (start < 0)
        return {};
    const qsizetype valueStart = start + name.size() + 2;
    const qsizetype valueEnd = tag.indexOf('"', valueStart);
    return unescaped(tag.sliced(valueStart, (valueEnd < 0 ? tag.size() : valueEnd) - valueStart));
}

} // namespace

LinkTextDocument::LinkTextDocument(QObject *parent)
    : QObject(parent)
{}

void LinkTextDocument::setDocument(QQuickTextDocument *document)
{
    if (m_document == document)
        return;
    if (m_document)
        disconnect(m_document->textDocument(), nullptr, this, nullptr);
    m_document = document;
    m_codes.clear();
    if (m_document) {
        connect(m_document->textDocument(), &QTextDocument::contentsChanged, this,
                &LinkTextDocument::collectLinks);
    }
    emit documentChanged();
    write();
}

void LinkTextDocument::setMarkup(const QString &markup)
{
    if (m_markup == markup)
        return;
    m_markup = markup;
    emit markupChanged();
    write();
}

void LinkTextDocument::setLinkColor(QColor color)
{
    if (m_linkColor == color)
        return;
    m_linkColor = color;
    emit linkColorChanged();
    colourLinks();
}

void LinkTextDocument::setHasLinks(bool hasLinks)
{
    if (m_hasLinks == hasLinks)
        return;
    m_hasLinks = hasLinks;
    emit hasLinksChanged();
    write();
}

void LinkTextDocument::componentComplete()
{
    // The markup, the document and the links' colour arrive one by one; the text is written once.
    m_isComplete = true;
    write();
}

void LinkTextDocument::write()
{
    if (!m_isComplete || !m_document)
        return;
    // Without links, presses go to what holds the text: a read-only label takes them all, for its links.
    if (auto *label = qobject_cast<QQuickItem *>(m_document->parent()))
        label->setAcceptedMouseButtons(m_hasLinks ? Qt::LeftButton : Qt::NoButton);
    QTextDocument &document = *m_document->textDocument();
    // Only this writes it, and nothing is undone.
    document.setUndoRedoEnabled(false);
    // One edit, so that the text is laid out once.
    QTextCursor cursor(&document);
    cursor.beginEditBlock();
    cursor.select(QTextCursor::Document);
    cursor.removeSelectedText();
    cursor.setCharFormat({});
    if (!LinkTextConverter::hasEmojiHost()) {
        // A line of pictures alone is as high as a line of text, as it is where the emoji font draws them.
        QTextBlockFormat lines;
        lines.setLineHeight(QFontMetricsF(document.defaultFont()).height(), QTextBlockFormat::MinimumHeight);
        cursor.setBlockFormat(lines);
    }
    writeMarkup(cursor);
    cursor.endEditBlock();
}

void LinkTextDocument::writeMarkup(QTextCursor &cursor)
{
    const QStringView markup = m_markup;
    const QStringList symbolFamilies =
        LinkTextConverter::hasEmojiHost()
            ? QStringList()
            : QStringList{m_document->textDocument()->defaultFont().family(), TEXT_SYMBOLS_FAMILY};
    const QTextCharFormat plain;
    QTextCharFormat link;
    bool isInLink = false;
    for (qsizetype at = 0; at < markup.size();) {
        const qsizetype tagStart = markup.indexOf('<', at);
        const qsizetype textEnd = tagStart < 0 ? markup.size() : tagStart;
        // Each of its line breaks begins a paragraph.
        if (textEnd > at)
            insertText(cursor, unescaped(markup.sliced(at, textEnd - at)), isInLink ? link : plain,
                       symbolFamilies);
        if (tagStart < 0)
            break;
        const qsizetype tagEnd = markup.indexOf('>', tagStart);
        if (tagEnd < 0) // not the converter's; nothing of it is a tag
            return insertText(cursor, unescaped(markup.sliced(tagStart)), isInLink ? link : plain,
                              symbolFamilies);
        const QStringView tag = markup.sliced(tagStart + 1, tagEnd - tagStart - 1);
        at = tagEnd + 1;
        if (tag.startsWith(u"img ")) {
            insertPicture(cursor, attribute(tag, "src").mid(PICTURE_SCHEME.size()),
                          attribute(tag, "height").toInt());
        } else if (tag.startsWith(u"a ") && m_hasLinks) {
            link = plain;
            link.setAnchor(true);
            link.setAnchorHref(attribute(tag, "href"));
            link.setForeground(m_linkColor);
            link.setFontUnderline(true);
            isInLink = true;
        } else if (tag == u"/a") {
            isInLink = false;
        }
        // The span that keeps the blanks and the links' font only say what the document does anyway.
    }
}

void LinkTextDocument::insertPicture(QTextCursor &cursor, const QString &code, int fontSize)
{
    QFont font = m_document->textDocument()->defaultFont();
    if (fontSize > 0)
        font.setPixelSize(fontSize);
    QTextImageFormat picture = EmojiPictures::instance().format(code, font);
    picture.setName(PICTURE_SCHEME.toString() + code);
    // The label draws no picture, only the layer over it does: the resource that it is given is empty.
    if (!m_codes.contains(code)) {
        m_document->textDocument()->addResource(QTextDocument::ImageResource, QUrl(picture.name()), QImage());
        m_codes.insert(code);
    }
    cursor.insertImage(picture);
}

void LinkTextDocument::colourLinks()
{
    if (!m_isComplete || !m_document)
        return;
    QTextCharFormat colour;
    colour.setForeground(m_linkColor);
    QTextCursor cursor(m_document->textDocument());
    cursor.beginEditBlock();
    for (const QVariant &link : std::as_const(m_links)) {
        cursor.setPosition(link.toMap()["start"].toInt());
        cursor.setPosition(link.toMap()["end"].toInt(), QTextCursor::KeepAnchor);
        cursor.mergeCharFormat(colour);
    }
    cursor.endEditBlock();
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
