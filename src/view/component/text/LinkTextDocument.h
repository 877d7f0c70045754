#pragma once

#include <QColor>
#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QQuickTextDocument>
#include <QtQml/qqmlregistration.h>

class QTextCursor;

// Writes a rich text's markup into its label's document, as the converter makes it: text, line breaks,
// links and emoji pictures, each picture one character that the document draws from its resource
// "emoji:<code>". Qt's reader of HTML would give every picture a frame of its own and go back over the
// paragraph after each, which a long text with emoji, posted by anyone, makes slow beyond use; this takes
// a time linear in the text. Laying the text out and drawing it, on whichever thread, only reads pictures
// that are there and never loads one. A picture that comes later is put in, and the text drawn again. It
// also lists the links that the document holds, for the keyboard.
class LinkTextDocument : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(QQuickTextDocument *document READ document WRITE setDocument NOTIFY documentChanged)
    Q_PROPERTY(QString markup READ markup WRITE setMarkup NOTIFY markupChanged)
    Q_PROPERTY(QColor linkColor READ linkColor WRITE setLinkColor NOTIFY linkColorChanged)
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
    const QVariantList &links() const { return m_links; }

    // The codes of the pictures in a markup, each once, in the order of their first use.
    static QStringList pictureCodes(const QString &markup);
    static QUrl pictureUrl(const QString &code);

    void classBegin() override {}
    void componentComplete() override;

signals:
    void documentChanged();
    void markupChanged();
    void linkColorChanged();
    void linksChanged();

private:
    void write();
    void writeMarkup(QTextCursor &cursor) const;
    void colourLinks();
    void putPicture(const QString &code);
    void onArrived(const QString &code);
    void redraw();
    void collectLinks();

    QPointer<QQuickTextDocument> m_document;
    QString m_markup;
    QColor m_linkColor = QColor(0x0000FF);
    QStringList m_codes;
    bool m_isComplete = false;
    bool m_isRedrawPending = false;
    QVariantList m_links;
};
