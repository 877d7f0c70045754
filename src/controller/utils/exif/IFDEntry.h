#pragma once

#include "controller/utils/exif/TIFFHeader.h"
#include "controller/utils/exif/Tags.h"

#include <QVariant>

// One field of an image file directory. Its value is known to lie inside the picture, but is decoded only
// when asked for: any number of entries may claim the same bytes.
class IFDEntry
{
public:
    static constexpr qint64 SIZE = 12;

    struct Type
    {
        quint16 id;
        const char *name;
        int size;
    };

    IFDEntry(const TIFFHeader &tiff, qint64 offset, const TagSet &tagSet);

    quint16 tagID() const { return m_tagID; }
    QString tagName() const { return m_tagName; }
    quint16 typeID() const { return m_typeID; }
    // Null for a type that Exif 2.2 does not have.
    const Type *type() const { return m_type; }
    quint32 count() const { return m_count; }

    // A text, a number or a list of numbers; invalid without a type.
    QVariant data() const;
    // No value, 0, NaN or an empty text. A list is never empty in this sense.
    bool isEmpty() const;

private:
    double numberAt(qint64 index) const;

    TIFFHeader m_tiff;
    quint16 m_tagID;
    QString m_tagName;
    quint16 m_typeID;
    const Type *m_type;
    quint32 m_count;
    qint64 m_valueOffset;
};
