// SPDX-FileCopyrightText: 2026 Rodinné vorizi team <info@vorizi.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/FileVersion.h"

#include <QFile>
#include <cstring>
#include <limits>
#include <optional>
#include <elf.h>

namespace {

constexpr char kMagic[16] = "VORIZI-VERSION";

// Bounds-checked view of the file's bytes, so that no file, however damaged, is read past.
struct Bytes {
    const uchar* data;
    qint64 size;
    template <typename T> bool Read(qint64 offset, T& out) const
    {
        if (offset < 0 || offset > size || qint64(sizeof(T)) > size - offset)
            return false;
        std::memcpy(&out, data + offset, sizeof(T));
        return true;
    }
};

// A place in the file as an offset plus a distance, both read from the file: a damaged file may
// give numbers whose sum passes every offset, which is then -1, refused by Read.
qint64 OffsetAt(quint64 base, quint64 distance)
{
    constexpr quint64 kLargest = quint64(std::numeric_limits<qint64>::max());
    if (base > kLargest || distance > kLargest - base)
        return -1;
    return qint64(base + distance);
}

template <typename Ehdr, typename Shdr>
std::optional<VersionRecord> FindRecord(const Bytes& file)
{
    Ehdr header;
    if (!file.Read(0, header) || header.e_shentsize != sizeof(Shdr) ||
        header.e_shstrndx >= header.e_shnum)
        return std::nullopt;
    Shdr names;
    if (!file.Read(OffsetAt(header.e_shoff, quint64(header.e_shstrndx) * sizeof(Shdr)), names))
        return std::nullopt;
    for (qint64 i = 0; i < header.e_shnum; ++i) {
        Shdr section;
        if (!file.Read(OffsetAt(header.e_shoff, quint64(i) * sizeof(Shdr)), section))
            return std::nullopt;
        char name[sizeof kVersionSectionName] = {};
        const qint64 nameAt = OffsetAt(names.sh_offset, section.sh_name);
        if (!file.Read(nameAt, name) || std::memcmp(name, kVersionSectionName, sizeof name) != 0)
            continue;
        VersionRecord record;
        if (section.sh_type == SHT_NOBITS || section.sh_size < sizeof record ||
            !file.Read(OffsetAt(section.sh_offset, 0), record) ||
            std::memcmp(record.magic, kMagic, sizeof kMagic) != 0)
            return std::nullopt;
        return record;
    }
    return std::nullopt;
}

} // namespace

QString FileVersionString(const QString& fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly) || file.size() < EI_NIDENT)
        return QString();
    const uchar* mapped = file.map(0, file.size());
    if (!mapped)
        return QString();
    const Bytes bytes{mapped, file.size()};
    if (std::memcmp(mapped, ELFMAG, SELFMAG) != 0 || mapped[EI_DATA] != ELFDATA2LSB)
        return QString();
    std::optional<VersionRecord> record;
    if (mapped[EI_CLASS] == ELFCLASS64)
        record = FindRecord<Elf64_Ehdr, Elf64_Shdr>(bytes);
    else if (mapped[EI_CLASS] == ELFCLASS32)
        record = FindRecord<Elf32_Ehdr, Elf32_Shdr>(bytes);
    if (!record)
        return QString();
    return QStringLiteral("%1.%2.%3.%4")
        .arg(record->parts[0])
        .arg(record->parts[1])
        .arg(record->parts[2])
        .arg(record->parts[3]);
}
