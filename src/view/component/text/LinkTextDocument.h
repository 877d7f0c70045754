#pragma once

#include <QColor>
#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QQuickTextDocument>
#include <QtQml/qqmlregistration.h>

class QTextCursor;

// Writes a rich text's markup into its label's document, as the converter makes it: text, line breaks,
// links and emoji pictures, each picture one character "emoji:<code>" that keeps the picture's room, for an
// emoji layer to draw. Qt's reader of HTML would give
// every picture a frame of its own and go back over the paragraph after each, which a long text with
// emoji, posted by anyone, makes slow beyond use; this takes a time linear in the text, and a picture that
// arrives later leaves the document as it is. It also lists the links that the document holds, for the
// keyboard.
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
    const QVariantList &links() const { return m_links; }

    void classBegin() override {}
    void componentComplete() override;

signals:
    void documentChanged();
    void markupChanged();
    void linkColorChanged();
    void hasLinksChanged();
    void linksChanged();

private:
    void write();
    void writeMarkup(QTextCursor &cursor);
    void insertPicture(QTextCursor &cursor, const QString &code, int fontSize);
    void colourLinks();
    void collectLinks();

    QPointer<QQuickTextDocument> m_document;
    QString m_markup;
    QColor m_linkColor = QColor(0x0000FF);
    bool m_hasLinks = true;
    bool m_isComplete = false;
    // Those of the document's pictures whose resource it holds.
    QSet<QString> m_codes;
    QVariantList m_links;
};
