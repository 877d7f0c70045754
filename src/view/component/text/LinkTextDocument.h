#pragma once

#include <QColor>
#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QQuickTextDocument>
#include <QtQml/qqmlregistration.h>

#include <limits>

class QQuickItem;
class QTextCursor;
class QTextDocument;

// Writes a rich text's markup into its label's document, as the converter makes it: text, line breaks,
// links and emoji pictures, each picture one character "emoji:<code>" that keeps the picture's room, for an
// emoji layer to draw. Qt's reader of HTML would give
// every picture a frame of its own and go back over the paragraph after each, which a long text with
// emoji, posted by anyone, makes slow beyond use; this takes a time linear in the text, and a picture that
// arrives later leaves the document as it is. It also lists the links that the document holds, for the
// keyboard.
// Like a plain label, it may give every line one height whatever the line holds, and show no more than so
// many lines, the last of them ended with "…"; it then writes little more of a long text than those lines
// hold.
class LinkTextDocument : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(QQuickTextDocument *document READ document WRITE setDocument NOTIFY documentChanged)
    Q_PROPERTY(QString markup READ markup WRITE setMarkup NOTIFY markupChanged)
    Q_PROPERTY(QColor linkColor READ linkColor WRITE setLinkColor NOTIFY linkColorChanged)
    // False for a text whose addresses are written as plain text, where a tap means something else.
    Q_PROPERTY(bool hasLinks READ hasLinks WRITE setHasLinks NOTIFY hasLinksChanged)
    // The lines shown; 0 shows them all.
    Q_PROPERTY(
        int maximumLineCount READ maximumLineCount WRITE setMaximumLineCount NOTIFY maximumLineCountChanged)
    // Each line this many times as high as a line of the font's text, as a plain label's lines are, whatever
    // it holds; 0 leaves each line as high as what it holds.
    Q_PROPERTY(qreal lineHeight READ lineHeight WRITE setLineHeight NOTIFY lineHeightChanged)
    // Whether lines of the text were left out.
    Q_PROPERTY(bool truncated READ truncated NOTIFY truncatedChanged)
    // How far below a plain label's first baseline the document's stands, which lines of one height put
    // lower.
    Q_PROPERTY(qreal baselineShift READ baselineShift NOTIFY baselineShiftChanged)
    // Of the document, in reading order: each with its "address", and the "start" and "end" of its text.
    Q_PROPERTY(QVariantList links READ links NOTIFY linksChanged)

public:
    explicit LinkTextDocument(QObject *parent = nullptr);

    QQuickTextDocument *document() const { return m_document; }
    void setDocument(QQuickTextDocument *document);
    const QString &markup() const { return m_markup; }
    void setMarkup(const QString &markup);
    QColor linkColor() const { return m_linkColor; }
    void setLinkColor(QColor color);
    bool hasLinks() const { return m_hasLinks; }
    void setHasLinks(bool hasLinks);
    int maximumLineCount() const { return m_maximumLineCount; }
    void setMaximumLineCount(int count);
    qreal lineHeight() const { return m_lineHeight; }
    void setLineHeight(qreal lineHeight);
    bool truncated() const { return m_truncated; }
    qreal baselineShift() const { return m_baselineShift; }
    const QVariantList &links() const { return m_links; }

    void classBegin() override {}
    void componentComplete() override;

signals:
    void documentChanged();
    void markupChanged();
    void linkColorChanged();
    void hasLinksChanged();
    void maximumLineCountChanged();
    void lineHeightChanged();
    void truncatedChanged();
    void baselineShiftChanged();
    void linksChanged();

private slots:
    void relayout();

private:
    // How much of a text is written: so many characters and line breaks at most.
    struct Budget
    {
        qsizetype characters = std::numeric_limits<qsizetype>::max();
        qsizetype lineBreaks = std::numeric_limits<qsizetype>::max();
        bool isSpent = false;

        // As much of the text as is left, which is then spent.
        QString take(const QString &text);
        bool takePicture();
    };

    void write();
    // Answers whether it wrote all of the markup.
    bool writeMarkup(QTextCursor &cursor, Budget budget);
    // Ends the document with "…" after its last line shown, when lines follow that one.
    bool cut(QTextDocument &document);
    void measureBaseline(QTextDocument &document);
    QQuickItem *label() const;
    void insertPicture(QTextCursor &cursor, const QString &code, int fontSize);
    void colourLinks();
    void collectLinks();

    QPointer<QQuickTextDocument> m_document;
    QString m_markup;
    QColor m_linkColor = QColor(0x0000FF);
    bool m_hasLinks = true;
    int m_maximumLineCount = 0;
    qreal m_lineHeight = 0;
    bool m_truncated = false;
    qreal m_baselineShift = 0;
    bool m_isComplete = false;
    QPointer<QQuickItem> m_label; // whose width and font the lines follow
    // Those of the document's pictures whose resource it holds.
    QSet<QString> m_codes;
    QVariantList m_links;
};
