#pragma once

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace demo {

// One reply, with ways to make and to read each form that the service answers in.
struct Response
{
    int status = 200;
    QByteArray contentType = "text/plain; charset=utf-8";
    QByteArray body;
    QByteArray location; // of a redirection

    static Response of(int number) { return {.body = QByteArray::number(number)}; }
    static Response of(const QString &text) { return {.body = text.toUtf8()}; }
    static Response of(const QJsonArray &array) { return of(QJsonDocument(array), 200); }
    static Response of(const QJsonObject &object, int status = 200)
    {
        return of(QJsonDocument(object), status);
    }
    static Response of(const QJsonDocument &document, int status)
    {
        return {status, "application/json; charset=utf-8", document.toJson(QJsonDocument::Compact)};
    }

    int number() const { return body.toInt(); }
    QString text() const { return QString::fromUtf8(body); }
    QJsonArray array() const { return QJsonDocument::fromJson(body).array(); }
    QJsonObject object() const { return QJsonDocument::fromJson(body).object(); }
};

// Thrown to turn a request down, with a sentence that the client may show.
struct Refusal
{
    int status;
    QString description;

    Response response() const { return Response::of(QJsonObject{{"Description", description}}, status); }
};

} // namespace demo
