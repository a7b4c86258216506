// SPDX-FileCopyrightText: 2026 Rodinné vorizi team <info@vorizi.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "FuzzSupport.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {
std::unique_ptr<QTemporaryDir> folder;
} // namespace

const QString& FuzzFolder()
{
    static const QString path = [] {
        folder = std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/vorizi-fuzz-XXXXXX"));
        if (!folder->isValid()) {
            std::fprintf(stderr, "cannot make a temporary folder\n");
            std::abort();
        }
        // The folder goes with the process, also when libFuzzer ends it through exit().
        std::atexit([] { folder.reset(); });
        return folder->path() + QLatin1Char('/');
    }();
    return path;
}

QString WriteFuzzFile(const QString& name, QByteArrayView bytes)
{
    const QString path = FuzzFolder() + name;
    QFile::remove(path);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes.data(), bytes.size()) != bytes.size()) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        std::abort();
    }
    return path;
}

void StartFuzzApplication(int* argc, char*** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt's own warnings about broken files would drown libFuzzer's report.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
        if (type == QtFatalMsg) {
            std::fprintf(stderr, "Qt fatal: %s\n", qPrintable(text));
            std::abort();
        }
    });
    // Lives until the process ends: destroying it from an exit handler, after Qt's own
    // globals are gone, would crash the run it just finished.
    static QGuiApplication* application = new QGuiApplication(*argc, *argv);
    (void)application;
    FuzzFolder();
}

void FuzzFailure(const char* condition, const char* file, int line)
{
    std::fprintf(stderr, "%s:%d: check failed: %s\n", file, line, condition);
    std::abort();
}
