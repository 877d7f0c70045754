/*
 * Turns a request of Qt's HTTP server into the decoded form that rules and handlers read. The path
 * becomes a name, then the variables of the query are read, then those of the body if its content
 * type is one of the two form types. Both sources fill the same map, so a form variable replaces a
 * query variable of the same name.
 */
#include "demo-service/http/Request.h"

#include <QHttpServerRequest>
#include <QRegularExpression>
#include <QUrl>

namespace demo {

namespace {

QString nameOf(const QUrl &url)
{
    // Empty segments vanish, so "//a//b/" gives "a/b".
    QString name = url.path(QUrl::FullyDecoded).split('/', Qt::SkipEmptyParts).join('/');
    // Qt's server takes the first segment of "//Content/Users/..." for a host, and drops it.
    if (name.startsWith("Users/"))
        return "Content/" + name;
    static const QRegularExpression gate("^GetGate\\.svc/");
    return name.remove(gate);
}

// Plus signs turn into spaces before the percent codes are decoded, so "a+b%2Bc" gives "a b+c". A
// pair without "=" is skipped, and the last of several equal names wins. The form is a copy, which
// leaves Request::query as it was sent.
void readUrlEncoded(QByteArray form, Request &request)
{
    for (const QByteArray &pair : form.replace('+', ' ').split('&')) {
        if (const qsizetype equals = pair.indexOf('='); equals >= 0) {
            request.variables[QUrl::fromPercentEncoding(pair.first(equals))] =
                QUrl::fromPercentEncoding(pair.sliced(equals + 1));
        }
    }
}

// The value of `name="value"` or `name=value` in a header.
QString parameter(const QString &header, const QString &name)
{
    // The branch reset "(?|" makes either spelling capture as group 1. The leading semicolon keeps
    // "name" from matching inside "filename".
    const QRegularExpression pattern(QString(R"re(;\s*%1=(?|"([^"]*)"|([^;\s]*)))re").arg(name));
    return pattern.match(header).captured(1);
}

void readMultipart(QByteArrayView body, const QByteArray &boundary, Request &request)
{
    const QByteArray delimiter = "\r\n--" + boundary;
    // The first boundary may open the body, so it is sought without the line break that precedes
    // the later ones.
    qsizetype start = body.indexOf("--" + boundary);
    while (start >= 0) {
        const qsizetype blankLine = body.indexOf("\r\n\r\n", start);
        const qsizetype end = blankLine < 0 ? -1 : body.indexOf(delimiter, blankLine + 4);
        // Ends the loop after the closing boundary, which no blank line follows, and also at a
        // part that is cut short.
        if (end < 0)
            return;

        const QString headers = QString::fromUtf8(body.first(blankLine).sliced(start));
        const QByteArrayView content = body.first(end).sliced(blankLine + 4);
        if (const QString field = parameter(headers, "name"); field == "file") {
            request.fileName = parameter(headers, "filename");
            request.fileBytes = content.toByteArray();
        } else {
            request.variables[field] = QString::fromUtf8(content);
        }
        start = end + delimiter.size();
    }
}

} // namespace

Request Request::from(const QHttpServerRequest &http)
{
    Request request{.name = nameOf(http.url()), .query = http.url().query(QUrl::FullyEncoded).toLatin1()};
    readUrlEncoded(request.query, request);

    const QString type = QString::fromLatin1(http.value("Content-Type"));
    if (type.startsWith("multipart/form-data"))
        readMultipart(http.body(), parameter(type, "boundary").toLatin1(), request);
    else if (type.startsWith("application/x-www-form-urlencoded"))
        readUrlEncoded(http.body(), request);
    return request;
}

bool Request::isUnder(const QString &path) const
{
    // The added slash keeps whole segments together: "Content" covers "Content/a" but not
    // "Contents".
    return path.isEmpty() || name == path || name.startsWith(path + '/');
}

} // namespace demo
