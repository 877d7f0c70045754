#include "demo-service/world/Database.h"

#include "demo-service/world/Schema.h"

#include <QDir>
#include <QJsonObject>
#include <QSqlError>
#include <QSqlField>
#include <QSqlRecord>
#include <QUuid>

namespace demo {

Database::Database(const QString &folder)
    : m_registration{QUuid::createUuid().toString()}
    , m_connection(QSqlDatabase::addDatabase("QSQLITE", m_registration.name))
{
    const bool inMemory = folder.isEmpty();
    m_connection.setDatabaseName(inMemory ? ":memory:" : folder + "/service.sqlite");
    if (!(inMemory || QDir().mkpath(folder)) || !m_connection.open())
        throw std::runtime_error("Cannot open " + m_connection.databaseName().toStdString());

    for (const char *statement : schema)
        run(statement);
}

QSqlQuery Database::run(const QString &sql, const QVariantList &values)
{
    QSqlQuery query(m_connection);
    query.setForwardOnly(true);
    if (query.prepare(sql)) {
        // Qt would store a null string, which is what a missing variable gives, as NULL.
        for (const QVariant &value : values)
            query.addBindValue(value.typeId() == QMetaType::QString && value.toString().isNull() ? ""
                                                                                                 : value);
        if (query.exec())
            return query;
    }
    throw std::runtime_error((query.lastError().text() + " in: " + sql).toStdString());
}

QVariant Database::value(const QString &sql, const QVariantList &values)
{
    QSqlQuery query = run(sql, values);
    return query.next() ? query.value(0) : QVariant();
}

QJsonArray Database::rows(const QString &sql, const QVariantList &values)
{
    QSqlQuery query = run(sql, values);
    const QSqlRecord columns = query.record();
    QJsonArray rows;
    while (query.next()) {
        QJsonObject row;
        for (int i = 0; i < columns.count(); ++i) {
            const bool isFlag = columns.field(i).metaType().id() == QMetaType::Bool;
            row[columns.fieldName(i)] =
                QJsonValue::fromVariant(isFlag ? query.value(i).toBool() : query.value(i));
        }
        rows.append(row);
    }
    return rows;
}

Transaction::Transaction(Database &database)
    : m_database(database)
{
    m_database.run("BEGIN");
}

Transaction::~Transaction()
{
    if (!m_committed)
        m_database.m_connection.rollback();
}

void Transaction::commit()
{
    m_database.run("COMMIT");
    m_committed = true;
}

} // namespace demo
