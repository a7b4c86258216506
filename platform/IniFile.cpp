// SPDX-FileCopyrightText: 2026 Rodinné vorizi team <info@vorizi.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/IniFile.h"

#include "platform/AtomicFile.h"
#include "platform/Cp1250.h"
#include "platform/Error.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// One line of the file, without its line end.
struct Line {
    qsizetype begin = 0; // offset of the first byte
    qsizetype end = 0;   // offset just past the last byte before the line end
    qsizetype next = 0;  // offset of the following line
};

Line LineAt(const QByteArray& text, qsizetype pos)
{
    Line line;
    line.begin = pos;
    qsizetype nl = text.indexOf('\n', pos);
    line.next = nl < 0 ? text.size() : nl + 1;
    line.end = nl < 0 ? text.size() : nl;
    if (line.end > line.begin && text[line.end - 1] == '\r')
        --line.end;
    return line;
}

bool SameName(QByteArrayView stored, const QString& wanted)
{
    return DecodeCp1250(stored.trimmed()).compare(wanted, Qt::CaseInsensitive) == 0;
}

// The section name when the line is a section header.
std::optional<QByteArrayView> SectionName(QByteArrayView line)
{
    line = line.trimmed();
    if (!line.startsWith('['))
        return std::nullopt;
    qsizetype close = line.indexOf(']');
    if (close < 0)
        return std::nullopt;
    return line.sliced(1, close - 1);
}

// Key and value when the line is a key line.
std::optional<std::pair<QByteArrayView, QByteArrayView>> KeyLine(QByteArrayView line)
{
    line = line.trimmed();
    if (line.isEmpty() || line.startsWith(';'))
        return std::nullopt;
    qsizetype eq = line.indexOf('=');
    if (eq <= 0)
        return std::nullopt;
    return std::pair{line.first(eq).trimmed(), line.sliced(eq + 1).trimmed()};
}

QByteArrayView Unquoted(QByteArrayView value)
{
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
        value.back() == value.front())
        return value.sliced(1, value.size() - 2);
    return value;
}

// Where a key stands in the text; the section's end tells where a new key goes.
struct Place {
    bool sectionFound = false;
    qsizetype insertAt = -1;         // just after the last non-blank line of the section
    std::optional<Line> keyLine;     // the first line of the key, when present
    QByteArrayView value;
};

Place Find(const QByteArray& text, const QString& section, const QString& key)
{
    Place place;
    bool inSection = false;
    for (qsizetype pos = 0; pos < text.size();) {
        Line line = LineAt(text, pos);
        QByteArrayView content(text.constData() + line.begin, line.end - line.begin);
        pos = line.next;
        if (auto name = SectionName(content)) {
            if (place.sectionFound)
                return place; // a later section of the same name is not looked at
            inSection = SameName(*name, section);
            if (inSection) {
                place.sectionFound = true;
                place.insertAt = line.next;
            }
            continue;
        }
        if (!inSection)
            continue;
        if (!content.trimmed().isEmpty())
            place.insertAt = line.next;
        if (auto kv = KeyLine(content); kv && SameName(kv->first, key)) {
            place.keyLine = line;
            place.value = Unquoted(kv->second);
            return place;
        }
    }
    return place;
}

std::optional<QByteArray> ReadAll(const QString& fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll();
}

[[noreturn]] void RefuseWrite(const QString& fileName)
{
    throw VoriziError(QStringLiteral("Unable to write to ") + fileName);
}

QByteArray Encoded(const QString& text, const QString& fileName)
{
    auto bytes = EncodeCp1250(text);
    if (!bytes)
        throw VoriziError(QCoreApplication::translate(
                              "Platform", "Text „%1“ nelze uložit do souboru %2: obsahuje znak, "
                                          "který kódování Windows-1250 nezná.")
                              .arg(text, fileName));
    return *bytes;
}

// A line break inside a value would split it into lines of its own.
QString OneLine(QString value)
{
    value.replace(QLatin1Char('\r'), QLatin1Char(' '));
    value.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return value;
}

// The replacing rename needs only the folder's permission, so a file the user made read-only
// would be swapped silently; it must refuse the write as writing into it would. Root passes
// every access() test, so for root a file counts as read-only when none of its write bits is
// set.
bool MayReplace(const QByteArray& target, const struct stat& old)
{
    if (::geteuid() == 0)
        return (old.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) != 0;
    return ::access(target.constData(), W_OK) == 0;
}

void Replace(const QString& fileName, const QByteArray& bytes)
{
    const QByteArray target = QFile::encodeName(fileName);
    struct stat old {};
    if (::stat(target.constData(), &old) == 0 && !MayReplace(target, old))
        RefuseWrite(fileName);
    if (!ReplaceFileAtomically(fileName, bytes, nullptr))
        RefuseWrite(fileName);
}

} // namespace

std::optional<int> ParseIniInteger(const QString& text)
{
    bool ok = false;
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty() || trimmed.startsWith(QLatin1Char('+')))
        return std::nullopt;
    for (qsizetype i = trimmed.startsWith(QLatin1Char('-')) ? 1 : 0; i < trimmed.size(); ++i)
        if (trimmed[i] < QLatin1Char('0') || trimmed[i] > QLatin1Char('9'))
            return std::nullopt;
    int value = trimmed.toInt(&ok, 10);
    return ok ? std::optional<int>(value) : std::nullopt;
}

QString TIniFile::ReadString(const QString& section, const QString& key, const QString& def) const
{
    auto text = ReadAll(fileName_);
    if (!text)
        return def;
    Place place = Find(*text, section, key);
    return place.keyLine ? DecodeCp1250(place.value) : def;
}

int TIniFile::ReadInteger(const QString& section, const QString& key, int def) const
{
    return ParseIniInteger(ReadString(section, key, QString())).value_or(def);
}

void TIniFile::WriteString(const QString& section, const QString& key, const QString& value)
{
    const QByteArray keyLine = Encoded(key, fileName_) + '=' + Encoded(OneLine(value), fileName_);
    QByteArray text;
    if (QFileInfo::exists(fileName_)) {
        auto old = ReadAll(fileName_);
        if (!old)
            RefuseWrite(fileName_);
        text = *old;
    }
    const QByteArray eol = text.contains('\n') && !text.contains("\r\n") ? "\n" : "\r\n";
    Place place = Find(text, section, key);
    if (place.keyLine) {
        text.replace(place.keyLine->begin, place.keyLine->end - place.keyLine->begin, keyLine);
    } else if (place.sectionFound) {
        QByteArray insert = keyLine + eol;
        if (place.insertAt > 0 && text[place.insertAt - 1] != '\n')
            insert.prepend(eol);
        text.insert(place.insertAt, insert);
    } else {
        if (!text.isEmpty() && !text.endsWith('\n'))
            text += eol;
        text += '[' + Encoded(section, fileName_) + ']' + eol + keyLine + eol;
    }
    Replace(fileName_, text);
}

void TIniFile::WriteInteger(const QString& section, const QString& key, int value)
{
    WriteString(section, key, QString::number(value));
}
