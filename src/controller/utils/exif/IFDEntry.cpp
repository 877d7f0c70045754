/*
 * Reads a 12-byte directory entry: tag, type, count and a value field. The constructor settles
 * where the value lies and checks that it fits in the picture; data() and isEmpty() decode it
 * later through numberAt(), relying on that check.
 */
#include "controller/utils/exif/IFDEntry.h"

#include <cmath>

namespace {

// 6 and 8 are left out, so typeOf() gives null for them; SRATIONAL is 10.
enum : quint16 { BYTE = 1, ASCII, SHORT, LONG, RATIONAL, UNDEFINED = 7, SLONG = 9, SRATIONAL };

constexpr IFDEntry::Type TAG_TYPES[] = {
    {BYTE, "BYTE", 1},         {ASCII, "ASCII", 1},         {SHORT, "SHORT", 2}, {LONG, "LONG", 4},
    {RATIONAL, "RATIONAL", 8}, {UNDEFINED, "UNDEFINED", 1}, {SLONG, "SLONG", 4}, {SRATIONAL, "SRATIONAL", 8},
};

constexpr qint64 VALUE_FIELD_SIZE = 4;

const IFDEntry::Type *typeOf(quint16 id)
{
    const auto *type = std::ranges::find(TAG_TYPES, id, &IFDEntry::Type::id);
    return type == std::end(TAG_TYPES) ? nullptr : type;
}

} // namespace

// The members are set in the order of their declaration: the name needs the tag id, and the type
// needs its own id.
IFDEntry::IFDEntry(const TIFFHeader &tiff, qint64 offset, const TagSet &tagSet)
    : m_tiff(tiff)
    , m_tagID(tiff.uint16(offset))
    , m_tagName(tagSet.value(m_tagID, "UnknownTag_0x" + QString::number(m_tagID, 16)))
    , m_typeID(tiff.uint16(offset + 2))
    , m_type(typeOf(m_typeID))
    , m_count(tiff.uint32(offset + 4))
    , m_valueOffset(offset + 8)
{
    // Multiplied in 64 bits: 536870912 values of 8 bytes would wrap to 0 in 32 bits and pass the
    // check below.
    const qint64 size = m_type ? qint64(m_count) * m_type->size : 0;
    // Two SHORTs fill the field's 4 bytes and stay in it. One RATIONAL needs 8, so the field holds
    // the offset of its value instead.
    if (size > VALUE_FIELD_SIZE)
        m_valueOffset = tiff.uint32(m_valueOffset);
    // Throws when the value reaches past the picture. A type that is not known has size 0.
    tiff.bytes(m_valueOffset, size);
}

QVariant IFDEntry::data() const
{
    if (!m_type)
        return {};
    if (m_typeID == ASCII) {
        const char *text = m_tiff.bytes(m_valueOffset, m_count).data();
        // Ends at the first zero byte, or at the count if the text has none.
        return QString::fromUtf8(text, qstrnlen(text, m_count));
    }
    if (m_count == 1)
        return numberAt(0);

    // The count cannot demand more than the picture's size allows, because the constructor checked
    // the bytes behind it.
    QList<double> numbers(m_count);
    for (qint64 index = 0; index < m_count; ++index)
        numbers[index] = numberAt(index);
    return QVariant::fromValue(numbers);
}

bool IFDEntry::isEmpty() const
{
    if (!m_type)
        return true;
    // The count is tested first, since with 0 the first byte does not belong to the text.
    if (m_typeID == ASCII)
        return m_count == 0 || numberAt(0) == 0;
    // NaN comes from a fraction of 0/0. A fraction such as 1/0 is infinite and does not count as
    // empty.
    return m_count == 1 && (numberAt(0) == 0 || std::isnan(numberAt(0)));
}

// Needs a known type and an index below the count.
double IFDEntry::numberAt(qint64 index) const
{
    const qint64 offset = m_valueOffset + index * m_type->size;
    switch (m_typeID) {
    case SHORT:
        return m_tiff.uint16(offset);
    case LONG:
        return m_tiff.uint32(offset);
    case SLONG:
        // Reads the same four bytes as signed: 0xFFFFFFFF is -1.
        return qint32(m_tiff.uint32(offset));
    case RATIONAL:
        // Divides as double, so 1/200 gives 0.005 and a zero denominator does not trap.
        return double(m_tiff.uint32(offset)) / m_tiff.uint32(offset + 4);
    case SRATIONAL:
        return double(qint32(m_tiff.uint32(offset))) / qint32(m_tiff.uint32(offset + 4));
    default:
        // The one-byte types, read as unsigned: 0xFF is 255, not -1.
        return quint8(m_tiff.bytes(offset, 1).front());
    }
}
