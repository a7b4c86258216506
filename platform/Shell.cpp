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

QUrl UrlOf(const QString& target)
{
    static const QStringList schemes = {QStringLiteral("http:"), QStringLiteral("https:"),
                                        QStringLiteral("mailto:"), QStringLiteral("file:")};
    for (const QString& scheme : schemes)
        if (target.startsWith(scheme, Qt::CaseInsensitive))
            return QUrl(target);
    return QUrl::fromLocalFile(target);
}
} // namespace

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
    QDesktopServices::openUrl(UrlOf(target));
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
