// SPDX-FileCopyrightText: 2026 Rodinné vorizi team <info@vorizi.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
// vorizi-bench: prints the game's performance figures (medians of repeated runs, and the
// maximum or 99th percentile where a person would feel the slowest).
// Usage: vorizi-bench [group...]   with no group every group runs.
#include "Figures.h"

#include "platform/Shell.h"

#include <QApplication>
#include <cstdio>
#include <cstring>

int StartupProbe(int argc, char** argv);
bool IsStartupProbe(const char* argument);
void BenchStartup();
void BenchTables();
void BenchGame();
void BenchComputer();
void BenchSoak();
void BenchScreens();
void BenchRecords();
void BenchLevels();
bool IsScaledFacesProbe(const QString& argument);
void ScaledFacesProbe();

namespace {
const BenchGroup kGroups[] = {
    {"startup", BenchStartup},
    {"tables", BenchTables},
    {"game", BenchGame},
    {"computer", BenchComputer},
    {"soak", BenchSoak},
    {"screens", BenchScreens},
    {"records", BenchRecords},
    {"levels", BenchLevels},
};
} // namespace

int main(int argc, char** argv)
{
    if (argc > 1 && IsStartupProbe(argv[1]))
        return StartupProbe(argc, argv);
    // On a machine without a desktop (a build server, a terminal over ssh) the figures are taken
    // off screen rather than not at all.
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") &&
        qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    SetApplicationTitle(QStringLiteral("Rodinné vorizi"));
    const QStringList wanted = application.arguments().mid(1);
    if (!wanted.isEmpty() && IsScaledFacesProbe(wanted.first())) {
        ScaledFacesProbe();
        return 0;
    }
    for (const BenchGroup& group : kGroups) {
        if (!wanted.isEmpty() && !wanted.contains(QString::fromLatin1(group.name)))
            continue;
        std::printf("%s\n", group.name);
        group.run();
    }
    return 0;
}
