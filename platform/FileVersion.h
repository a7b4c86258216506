// SPDX-FileCopyrightText: 2026 Rodinné vorizi team <info@vorizi.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>
#include <cstdint>

/// The version record the build places in the program file, in an ELF section of its own.
struct VersionRecord {
    char magic[16];   // "VORIZI-VERSION\0\0"
    uint32_t parts[4]; // major, minor, release, build
};

/// Name of the ELF section that holds the record.
inline constexpr char kVersionSectionName[] = ".vorizi_version";

/// The version a file carries as four numbers joined by dots; empty when it carries none.
QString FileVersionString(const QString& fileName);
