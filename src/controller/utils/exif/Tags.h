#pragma once

#include <QHash>
#include <QString>

// Field names by tag id.
using TagSet = QHash<quint16, QString>;

// The tag tables of Exif 2.2.
class Tags
{
public:
    Tags() = delete;

    // "primary", "thumbnail", "exif", "gps" or "interoperability"; null for any other key.
    static const TagSet *getSet(const QString &key);
};
