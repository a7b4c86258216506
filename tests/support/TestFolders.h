// SPDX-FileCopyrightText: 2026 Rodinné vorizi team <info@vorizi.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

/// A program folder and a TMPDIR of the test's own, for as long as the object lives; the
/// desktop's runtime folder is out of the game's sight meanwhile, so that the working folders
/// lie in that TMPDIR.
class TestFolders {
public:
    TestFolders();
    ~TestFolders();
    QString Program() const { return program_.path() + QLatin1Char('/'); }
    QString Temp() const { return temp_.path() + QLatin1Char('/'); }
    QString Ini() const { return Program() + QStringLiteral("vorizi.ini"); }
    /// Writes vorizi.ini as raw bytes.
    void WriteIni(const QByteArray& bytes) const;

private:
    QTemporaryDir program_;
    QTemporaryDir temp_;
    QByteArray oldTmpDir_;
    QByteArray oldRuntimeDir_;
};
