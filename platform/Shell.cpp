// SPDX-FileCopyrightText: 2026 Rodinné vorizi team <info@vorizi.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Shell.h"

#include <QDesktopServices>
#include <QUrl>

namespace {
std::function<void(const QString&)>& Recorder()
{
    static std::function<void(const QString&)> recorder;
    return recorder;
}

QString& Title()
{
    static QString title;
    return title;
}

QString& HelpFile()
{
    static QString file;
    return file;
}

} // namespace

QUrl ShellUrl(const QString& target)
{
    static const QStringList schemes = {QStringLiteral("http:"), QStringLiteral("https:"),
                                        QStringLiteral("mailto:"), QStringLiteral("file:")};
    for (const QString& scheme : schemes)
        if (target.startsWith(scheme, Qt::CaseInsensitive))
            return QUrl(target);
    // A chapter of a local page ("vorizi.html#kontext-3") is the address's fragment, not a
    // part of the file's name.
    const qsizetype hash = target.lastIndexOf(QLatin1Char('#'));
    QUrl url = QUrl::fromLocalFile(hash < 0 ? target : target.left(hash));
    if (hash >= 0)
        url.setFragment(target.mid(hash + 1));
    return url;
}

void SetShellRecorder(std::function<void(const QString&)> recorder)
{
    Recorder() = std::move(recorder);
}

void ShellOpen(const QString& target)
{
    if (Recorder()) {
        Recorder()(target);
        return;
    }
    QDesktopServices::openUrl(ShellUrl(target));
}

void SetApplicationTitle(const QString& title)
{
    Title() = title;
}

QString ApplicationTitle()
{
    return Title();
}

void SetApplicationHelpFile(const QString& fileName)
{
    HelpFile() = fileName;
}

QString ApplicationHelpFile()
{
    return HelpFile();
}
