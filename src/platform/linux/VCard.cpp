/*
 * Turns the bytes of a vCard file into JSON records in two passes. The first joins folded lines
 * and splits each into name, parameters and raw value; the second collects the properties between
 * BEGIN and END into a contact. Values are decoded only as a contact takes them.
 */
#include "platform/linux/VCard.h"

#include <QJsonArray>
#include <QRegularExpression>

#include <optional>

namespace platform {

namespace {

// "item1.EMAIL;TYPE=PREF:ben@example.org"
struct Property
{
    QByteArray name;
    QByteArray parameters;
    QByteArray value;

    bool isQuotedPrintable() const { return parameters.contains("QUOTED-PRINTABLE"); }

    QString text() const
    {
        // Decodes the bytes before reading them as UTF-8, since one character may span several:
        // "=C3=A9" is a single letter.
        return QString::fromUtf8(isQuotedPrintable() ? QByteArray::fromPercentEncoding(value, '=') : value);
    }
};

QList<Property> propertiesOf(QByteArray content)
{
    // Line ends are unified first, so that both fold patterns match: "FN:Jane D\r\n oe" becomes
    // "FN:Jane Doe".
    content.replace("\xEF\xBB\xBF", "").replace("\r\n", "\n").replace("\n ", "").replace("\n\t", "");

    QList<Property> properties;
    for (const QByteArray &line : content.split('\n')) {
        // A quoted-printable value that ends in "=" goes on in the next line, which must not be
        // parsed as a property even if it holds a colon.
        const bool isContinued = !properties.isEmpty() && properties.last().isQuotedPrintable()
                                 && properties.last().value.endsWith('=');
        if (isContinued) {
            properties.last().value.chop(1);
            properties.last().value += line;
        } else if (const qsizetype colon = line.indexOf(':'); colon > 0) {
            // Only the head is put in upper case, for the comparisons later; the value keeps its
            // case.
            const QByteArray head = line.first(colon).toUpper();
            const QByteArray name = head.split(';').first();
            properties << Property{name.split('.').last(), head.sliced(name.size()),
                                   line.sliced(colon + 1).trimmed()};
        }
    }
    return properties;
}

QString unescaped(QString text)
{
    static const QRegularExpression escape(R"(\\(.))");
    // Line breaks go first, as the general rule would turn "\n" into a plain "n".
    return text.replace("\\n", " ", Qt::CaseInsensitive).replace(escape, "\\1").simplified();
}

// One card, while it is being read.
struct Contact
{
    QString fullName;
    QString structuredName;
    QStringList emails; // the preferred one first
    QString photoUrl;

    void take(const Property &property)
    {
        if (property.name == "FN") {
            fullName = unescaped(property.text());
        } else if (property.name == "N") {
            // The family name comes first: "Doe;Jane" gives "Jane Doe". A missing part counts as
            // empty, and unescaped() trims the space left over.
            const QStringList parts = property.text().split(';');
            structuredName = unescaped(parts.value(1) + ' ' + parts.value(0));
        } else if (property.name == "EMAIL" && !property.value.isEmpty()) {
            emails.insert(property.parameters.contains("PREF") ? 0 : emails.size(),
                          unescaped(property.text()));
        } else if (property.name == "PHOTO") {
            // Matches "ENCODING=BASE64" as well as "ENCODING=B".
            const bool isInline = property.parameters.contains("ENCODING=B");
            photoUrl = (isInline ? "data:;base64," : "") + unescaped(property.text());
        }
    }

    QString name() const
    {
        if (!fullName.isEmpty())
            return fullName;
        return structuredName.isEmpty() ? emails.value(0) : structuredName;
    }

    QJsonObject record() const
    {
        return {{"compositename", name()},
                {"email", emails.value(0)},
                {"emails", QJsonArray::fromStringList(emails)},
                {"photoUrl", photoUrl}};
    }
};

} // namespace

QList<QJsonObject> parseVCards(QByteArray content)
{
    QList<QJsonObject> records;
    std::optional<Contact> contact;
    for (const Property &property : propertiesOf(std::move(content))) {
        if (property.name == "BEGIN") {
            // Starts afresh, dropping a card that had no END.
            contact.emplace();
        } else if (contact && property.name == "END") {
            if (!contact->name().isEmpty())
                records << contact->record();
            contact.reset();
        } else if (contact) {
            contact->take(property);
        }
    }
    return records;
}

} // namespace platform
