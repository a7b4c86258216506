// SPDX-FileCopyrightText: 2026 Rodinné vorizi team <info@vorizi.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>
#include <optional>

/// Access to one INI file the way the game has always used it: every read and every write
/// opens and closes the file, names of sections and keys match without regard to case, and
/// texts are kept in Windows-1250. Nothing is cached between calls.
class TIniFile {
public:
    explicit TIniFile(QString fileName) : fileName_(std::move(fileName)) {}

    const QString& FileName() const { return fileName_; }

    /// The value of a key; the default when the file, the section or the key is missing.
    QString ReadString(const QString& section, const QString& key, const QString& def) const;
    /// A whole number; the default also when the value is not one.
    int ReadInteger(const QString& section, const QString& key, int def) const;

    /// Writes one key, keeping every other line of the file. A write the system refuses, a file
    /// made read-only, or a text Windows-1250 cannot hold raises an error; the file on disk
    /// stays as it was.
    void WriteString(const QString& section, const QString& key, const QString& value);
    void WriteInteger(const QString& section, const QString& key, int value);

private:
    QString fileName_;
};

/// Parses a whole number the way the game's reader accepts it: optional sign, decimal digits,
/// spaces around; nothing else.
std::optional<int> ParseIniInteger(const QString& text);
