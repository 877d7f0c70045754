#include "view/component/text/LinkTextDocument.h"

#include "controller/helper/LinkTextConverter.h"
#include "view/component/text/EmojiPictures.h"

#include <QAbstractTextDocumentLayout>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QQuickItem>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>

#include <cmath>
#include <optional>

namespace {

constexpr QStringView PICTURE_SCHEME = u"emoji:";
constexpr QChar ELLIPSIS = u'\u2026';
// No character of a text is narrower than this share of its size, but those that take no room at all.
constexpr qreal NARROWEST_CHARACTER = 0.15;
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

// The lines of the document, laid out at its width.
int lineCountOf(QTextDocument &document)
{
    int lines = 0;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        document.documentLayout()->blockBoundingRect(block);
        lines += block.layout()->lineCount();
    }
    return lines;
}

// The last line shown, when lines follow it, and where it ends: after its blanks, where the next one begins.
struct LastLine
{
    QTextBlock block;
    QTextLine line;
    int end = 0;
};

std::optional<LastLine> lastLineShown(QTextDocument &document, int lineCount)
{
    int lines = 0;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        document.documentLayout()->blockBoundingRect(block);
        const QTextLayout &layout = *block.layout();
        if (lines + layout.lineCount() < lineCount) {
            lines += layout.lineCount();
            continue;
        }
        const QTextLine last = layout.lineAt(lineCount - lines - 1);
        const int end = block.position() + last.textStart() + last.textLength();
        // The document ends in a paragraph separator of its own.
        if (end >= document.characterCount() - 1)
            return std::nullopt;
        return LastLine{block, last, end};
    }
    return std::nullopt;
}

} // namespace

QString LinkTextDocument::Budget::take(const QString &text)
{
    qsizetype end = 0;
    for (; end < text.size() && characters > 0; ++end) {
        if (text[end] == '\n' && lineBreaks-- == 0)
            break;
        --characters;
    }
    if (end < text.size()) {
        isSpent = true;
        characters = 0;
        // A pair of surrogates stays whole.
        if (end > 0 && text[end].isLowSurrogate())
            ++end;
    }
    return text.first(end);
}

bool LinkTextDocument::Budget::takePicture()
{
    isSpent |= characters == 0;
    characters = std::max<qsizetype>(0, characters - 1);
    return !isSpent;
}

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
    if (m_label)
        disconnect(m_label, nullptr, this, nullptr);
    m_label = label();
    if (m_document) {
        connect(m_document->textDocument(), &QTextDocument::contentsChanged, this,
                &LinkTextDocument::collectLinks);
    }
    if (m_label) {
        connect(m_label, &QQuickItem::widthChanged, this, &LinkTextDocument::relayout);
        connect(m_label, SIGNAL(fontChanged(QFont)), this, SLOT(relayout()));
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

void LinkTextDocument::setMaximumLineCount(int count)
{
    if (m_maximumLineCount == count)
        return;
    m_maximumLineCount = count;
    emit maximumLineCountChanged();
    write();
}

void LinkTextDocument::setLineHeight(qreal lineHeight)
{
    if (m_lineHeight == lineHeight)
        return;
    m_lineHeight = lineHeight;
    emit lineHeightChanged();
    write();
}

void LinkTextDocument::relayout()
{
    // The lines shown, and the height of each, are those of the label's width and font.
    if (m_maximumLineCount > 0 || m_lineHeight > 0)
        write();
}

void LinkTextDocument::componentComplete()
{
    // The markup, the document and the links' colour arrive one by one; the text is written once.
    m_isComplete = true;
    write();
}

QQuickItem *LinkTextDocument::label() const
{
    return m_document ? qobject_cast<QQuickItem *>(m_document->parent()) : nullptr;
}

void LinkTextDocument::write()
{
    if (!m_isComplete || !m_document)
        return;
    // Without links, presses go to what holds the text: a read-only label takes them all, for its links.
    if (m_label)
        m_label->setAcceptedMouseButtons(m_hasLinks ? Qt::LeftButton : Qt::NoButton);
    QTextDocument &document = *m_document->textDocument();
    // Only this writes it, and nothing is undone.
    document.setUndoRedoEnabled(false);
    const QFontMetricsF metrics(document.defaultFont());
    QTextBlockFormat lines;
    if (m_lineHeight > 0) {
        // As a plain label's: the font's line in whole pixels, so many times.
        lines.setLineHeight(m_lineHeight * std::ceil(metrics.ascent() + metrics.descent()),
                            QTextBlockFormat::FixedHeight);
    } else {
        // A line of pictures alone is as high as a line of text.
        lines.setLineHeight(metrics.height(), QTextBlockFormat::MinimumHeight);
    }
    const qreal width = m_label ? m_label->width() : 0;
    const bool isCut = m_maximumLineCount > 0 && width > 0;
    Budget budget;
    if (isCut) {
        // Enough for a line more than those shown.
        const qreal narrowest =
            NARROWEST_CHARACTER * std::max(1, QFontInfo(document.defaultFont()).pixelSize());
        budget.characters = qsizetype(m_maximumLineCount + 1) * qCeil(width / narrowest);
        budget.lineBreaks = m_maximumLineCount;
        document.setTextWidth(width);
    }
    const auto writeAll = [&](const Budget &budget) {
        // One edit, so that the text is laid out once.
        QTextCursor cursor(&document);
        cursor.beginEditBlock();
        cursor.select(QTextCursor::Document);
        cursor.removeSelectedText();
        cursor.setCharFormat({});
        cursor.setBlockFormat(lines);
        const bool isWhole = writeMarkup(cursor, budget);
        cursor.endEditBlock();
        return isWhole;
    };
    // Characters that take no room may leave what was written within the lines shown.
    if (!writeAll(budget) && lineCountOf(document) <= m_maximumLineCount)
        writeAll({});
    const bool truncated = isCut && cut(document);
    if (m_truncated != truncated) {
        m_truncated = truncated;
        emit truncatedChanged();
    }
    measureBaseline(document);
}

bool LinkTextDocument::cut(QTextDocument &document)
{
    const std::optional<LastLine> last = lastLineShown(document, m_maximumLineCount);
    if (!last)
        return false;
    // "…" follows the line's last word, not the blanks after it.
    const int start = last->block.position() + last->line.textStart();
    int end = last->end;
    while (end > start && document.characterAt(end - 1).isSpace())
        --end;
    const qreal ellipsis = QFontMetricsF(document.defaultFont()).horizontalAdvance(ELLIPSIS);
    // Where a line that runs left to right is to end so that "…" fits after it; the others are cut below.
    const int inBlock = end - last->block.position();
    if (last->block.textDirection() == Qt::LeftToRight
        && last->line.cursorToX(inBlock) + ellipsis > document.textWidth()) {
        const int fitting =
            last->line.xToCursor(document.textWidth() - ellipsis, QTextLine::CursorOnCharacter);
        end = last->block.position() + std::clamp(fitting, last->line.textStart(), inBlock);
    }
    QTextCursor cursor(&document);
    cursor.setPosition(end);
    cursor.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
    cursor.insertText(ELLIPSIS, {});
    // Nothing of the last line shown goes on to a line after it, "…" least of all: a character at a time
    // gives way to it.
    while (lineCountOf(document) > m_maximumLineCount && cursor.position() > 1) {
        cursor.setPosition(cursor.position() - 1);
        cursor.movePosition(QTextCursor::PreviousCharacter, QTextCursor::KeepAnchor);
        cursor.removeSelectedText();
        cursor.movePosition(QTextCursor::NextCharacter);
    }
    // Nor does it follow a blank of that line.
    cursor.setPosition(cursor.position() - 1);
    const auto isBlankBefore = [&] {
        const QChar before = document.characterAt(cursor.position() - 1);
        return before.isSpace() && before != QChar::ParagraphSeparator && before != QChar::LineSeparator;
    };
    while (cursor.position() > 0 && isBlankBefore())
        cursor.deletePreviousChar();
    return true;
}

void LinkTextDocument::measureBaseline(QTextDocument &document)
{
    qreal shift = 0;
    if (m_lineHeight > 0 && !document.isEmpty()) {
        document.documentLayout()->blockBoundingRect(document.firstBlock());
        const QTextLayout &layout = *document.firstBlock().layout();
        if (layout.lineCount() > 0) {
            shift = layout.position().y() + layout.lineAt(0).y() + layout.lineAt(0).ascent()
                    - QFontMetricsF(document.defaultFont()).ascent();
        }
    }
    if (m_baselineShift == shift)
        return;
    m_baselineShift = shift;
    emit baselineShiftChanged();
}

bool LinkTextDocument::writeMarkup(QTextCursor &cursor, Budget budget)
{
    const QStringView markup = m_markup;
    const QStringList symbolFamilies =
        LinkTextConverter::hasEmojiHost()
            ? QStringList()
            : QStringList{m_document->textDocument()->defaultFont().family(), TEXT_SYMBOLS_FAMILY};
    const QTextCharFormat plain;
    QTextCharFormat link;
    bool isInLink = false;
    for (qsizetype at = 0; at < markup.size() && !budget.isSpent;) {
        const qsizetype tagStart = markup.indexOf('<', at);
        const qsizetype textEnd = tagStart < 0 ? markup.size() : tagStart;
        // Each of its line breaks begins a paragraph.
        if (textEnd > at)
            insertText(cursor, budget.take(unescaped(markup.sliced(at, textEnd - at))),
                       isInLink ? link : plain, symbolFamilies);
        if (tagStart < 0 || budget.isSpent)
            break;
        const qsizetype tagEnd = markup.indexOf('>', tagStart);
        if (tagEnd < 0) { // not the converter's; nothing of it is a tag
            insertText(cursor, budget.take(unescaped(markup.sliced(tagStart))), isInLink ? link : plain,
                       symbolFamilies);
            break;
        }
        const QStringView tag = markup.sliced(tagStart + 1, tagEnd - tagStart - 1);
        at = tagEnd + 1;
        if (tag.startsWith(u"img ")) {
            if (budget.takePicture())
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
    return !budget.isSpent;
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
