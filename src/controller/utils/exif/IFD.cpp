/*
 * Reads one directory into a list of entries and an index by name. Lookups by id or name search
 * the list, while value() and takeValue() go through the index, so a taken value is gone for them
 * but its entry can still be found.
 */
#include "controller/utils/exif/IFD.h"

// Two bytes of count come first, then 12 per entry: 3 entries at offset 8 end at 8 + 2 + 36 = 46.
IFD::IFD(const TIFFHeader &tiff, qint64 offset, const TagSet &tagSet)
    : m_end(offset + 2 + tiff.uint16(offset) * IFDEntry::SIZE)
{
    // Called for its range check: a false count throws before any entry is built.
    tiff.bytes(offset, m_end - offset);
    for (qint64 start = offset + 2; start < m_end; start += IFDEntry::SIZE) {
        const IFDEntry &entry = m_entries.emplace_back(tiff, start, tagSet);
        // Stores a position, since pointers would dangle when the vector grows. Of two non-empty
        // entries with one name the later wins here, whereas getEntryByTagName() returns the
        // first.
        if (!entry.isEmpty())
            m_named[entry.tagName()] = m_entries.size() - 1;
    }
}

const IFDEntry *IFD::getEntryByTagID(quint16 id) const
{
    const auto entry = std::ranges::find(m_entries, id, &IFDEntry::tagID);
    return entry == m_entries.end() ? nullptr : &*entry;
}

const IFDEntry *IFD::getEntryByTagName(const QString &name) const
{
    const auto entry = std::ranges::find(m_entries, name, &IFDEntry::tagName);
    return entry == m_entries.end() ? nullptr : &*entry;
}

QVariant IFD::value(const QString &name) const
{
    return hasValue(name) ? m_entries[m_named[name]].data() : QVariant();
}

QVariant IFD::takeValue(const QString &name)
{
    return hasValue(name) ? m_entries[m_named.take(name)].data() : QVariant();
}
