#pragma once

#include "controller/utils/exif/IFDEntry.h"

#include <optional>

// An image file directory: its entries in file order, and by name the values that are not empty.
class IFD
{
public:
    IFD(const TIFFHeader &tiff, qint64 offset, const TagSet &tagSet);

    const std::vector<IFDEntry> &entries() const { return m_entries; }
    // The first such entry, or null.
    const IFDEntry *getEntryByTagID(quint16 id) const;
    const IFDEntry *getEntryByTagName(const QString &name) const;

    bool hasValue(const QString &name) const { return m_named.contains(name); }
    QVariant value(const QString &name) const;
    // Removes a named value, but not its entry.
    QVariant takeValue(const QString &name);

    // The offset right behind the last entry.
    qint64 end() const { return m_end; }

private:
    std::vector<IFDEntry> m_entries;
    QHash<QString, size_t> m_named;
    qint64 m_end;
};

// The directories of one EXIF block.
struct IFDSet
{
    IFD primary;
    std::optional<IFD> thumbnail;
    std::optional<IFD> exif;
    std::optional<IFD> gps;
    std::optional<IFD> interoperability;
};
