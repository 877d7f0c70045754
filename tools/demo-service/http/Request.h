#pragma once

#include <QMap>
#include <QString>

class QHttpServerRequest;

namespace demo {

// One request, decoded.
struct Request
{
    QString name;                     // the path without its leading slashes and without "GetGate.svc/"
    QMap<QString, QString> variables; // of the query and of the form
    QString fileName;                 // of the form's field "file"
    QByteArray fileBytes;
    QByteArray query; // as it was sent, for the order and the encoding of its variables

    static Request from(const QHttpServerRequest &http);

    QString operator[](const QString &variable) const { return variables.value(variable); }
    // Whether the name is `path` or lies below it. Everything lies below "".
    bool isUnder(const QString &path) const;
};

} // namespace demo
