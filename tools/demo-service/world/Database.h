#pragma once

#include <QJsonArray>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QVariant>

namespace demo {

// The SQLite store. Values are always bound to "?" places; a statement that fails throws std::runtime_error.
class Database
{
public:
    // In memory when the folder is empty.
    explicit Database(const QString &folder);

    QSqlQuery run(const QString &sql, const QVariantList &values = {});
    int insert(const QString &sql, const QVariantList &values)
    {
        return run(sql, values).lastInsertId().toInt();
    }
    bool exists(const QString &sql, const QVariantList &values = {}) { return run(sql, values).next(); }
    // The first column of the first row; invalid without a row.
    QVariant value(const QString &sql, const QVariantList &values = {});
    // One object to a row, its members named after the columns.
    QJsonArray rows(const QString &sql, const QVariantList &values = {});

private:
    friend class Transaction;

    // Takes the connection out of the registry of Qt, after the last handle to it has gone.
    struct Registration
    {
        QString name;
        ~Registration() { QSqlDatabase::removeDatabase(name); }
    };

    Registration m_registration;
    QSqlDatabase m_connection;
};

// Undoes everything since it was made, unless it is committed.
class Transaction
{
public:
    explicit Transaction(Database &database);
    ~Transaction();
    Q_DISABLE_COPY_MOVE(Transaction)

    void commit();

private:
    Database &m_database;
    bool m_committed = false;
};

} // namespace demo
