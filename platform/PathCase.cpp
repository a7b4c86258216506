// SPDX-FileCopyrightText: 2026 Rodinné vorizi team <info@vorizi.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/PathCase.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>

QString ResolvePathIgnoringCase(const QString& path)
{
    if (path.isEmpty() || QFileInfo::exists(path))
        return path;
    const bool absolute = path.startsWith(QLatin1Char('/'));
    const QStringList parts = path.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    QString found = absolute ? QStringLiteral("/") : QString();
    for (const QString& part : parts) {
        const QString exact = found + part;
        if (QFileInfo::exists(exact)) {
            found = exact + QLatin1Char('/');
            continue;
        }
        QDir dir(found.isEmpty() ? QStringLiteral(".") : found);
        const QStringList entries =
            dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
        auto match = std::find_if(entries.begin(), entries.end(), [&](const QString& entry) {
            return entry.compare(part, Qt::CaseInsensitive) == 0;
        });
        if (match == entries.end())
            return path;
        found += *match + QLatin1Char('/');
    }
    found.chop(1);
    return found;
}

bool FileExistsIgnoringCase(const QString& path)
{
    QFileInfo info(ResolvePathIgnoringCase(path));
    return info.exists() && info.isFile();
}
