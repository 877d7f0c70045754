#pragma once

#include <QObject>
#include <QPointer>
#include <QQuickTextDocument>
#include <QtQml/qqmlregistration.h>

// Hands a rich text's markup to its label only once the label's document holds every emoji picture that the
// markup names, as "emoji:<code>". Laying the text out and drawing it, on whichever thread, then only reads
// pictures that are there and never loads one. A picture that comes later is put in, and the text drawn
// again. It also lists the links that the document holds, for the keyboard.
class LinkTextDocument : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickTextDocument *document READ document WRITE setDocument NOTIFY documentChanged)
    Q_PROPERTY(QString markup READ markup WRITE setMarkup NOTIFY markupChanged)
    // The markup, for the label's text.
    Q_PROPERTY(QString text READ text NOTIFY textChanged)
    // Of the document, in reading order: each with its "address", and the "start" and "end" of its text.
    Q_PROPERTY(QVariantList links READ links NOTIFY linksChanged)

public:
    explicit LinkTextDocument(QObject *parent = nullptr);

    QQuickTextDocument *document() const { return m_document; }
    void setDocument(QQuickTextDocument *document);
    const QString &markup() const { return m_markup; }
    void setMarkup(const QString &markup);
    const QString &text() const { return m_text; }
    const QVariantList &links() const { return m_links; }

    // The codes of the pictures in a markup, each once, in the order of their first use.
    static QStringList pictureCodes(const QString &markup);
    static QUrl pictureUrl(const QString &code);

signals:
    void documentChanged();
    void markupChanged();
    void textChanged();
    void linksChanged();

private:
    void prepare();
    void putPicture(const QString &code);
    void onArrived(const QString &code);
    void redraw();
    void collectLinks();

    QPointer<QQuickTextDocument> m_document;
    QString m_markup;
    QStringList m_codes;
    bool m_isRedrawPending = false;
    QString m_text;
    QVariantList m_links;
};
