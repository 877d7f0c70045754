#pragma once

#include "demo-service/http/Response.h"
#include "demo-service/world/Database.h"
#include "demo-service/world/Media.h"

namespace demo {

// The content host. Files live in the database under their path, so no request can name anything on the disk.
class ContentStore
{
public:
    explicit ContentStore(Database &database)
        : m_database(database)
    {}

    // The folder ends in "/". A video also gets its still.
    void add(const QString &folder, const Media &media);
    // A picture is also served reduced, with "Small_" or "IconB" before its name.
    Response serve(const QString &path);

private:
    std::optional<QByteArray> read(const QString &path);

    Database &m_database;
};

} // namespace demo
