// SPDX-FileCopyrightText: 2026 Rodinné vorizi team <info@vorizi.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/TestFolders.h"

#include "platform/Folders.h"

#include <QFile>

TestFolders::TestFolders()
    : oldTmpDir_(qgetenv("TMPDIR")), oldRuntimeDir_(qgetenv("XDG_RUNTIME_DIR"))
{
    SetProgramFolderForTests(program_.path());
    qputenv("TMPDIR", temp_.path().toLocal8Bit());
    qunsetenv("XDG_RUNTIME_DIR");
}

TestFolders::~TestFolders()
{
    SetProgramFolderForTests(QString());
    if (oldTmpDir_.isEmpty())
        qunsetenv("TMPDIR");
    else
        qputenv("TMPDIR", oldTmpDir_);
    if (!oldRuntimeDir_.isEmpty())
        qputenv("XDG_RUNTIME_DIR", oldRuntimeDir_);
}

void TestFolders::WriteIni(const QByteArray& bytes) const
{
    QFile file(Ini());
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
}
