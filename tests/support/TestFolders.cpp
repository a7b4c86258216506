#include "support/TestFolders.h"

#include "platform/Folders.h"

#include <QFile>

TestFolders::TestFolders() : oldTmpDir_(qgetenv("TMPDIR"))
{
    SetProgramFolderForTests(program_.path());
    qputenv("TMPDIR", temp_.path().toLocal8Bit());
}

TestFolders::~TestFolders()
{
    SetProgramFolderForTests(QString());
    if (oldTmpDir_.isEmpty())
        qunsetenv("TMPDIR");
    else
        qputenv("TMPDIR", oldTmpDir_);
}

void TestFolders::WriteIni(const QByteArray& bytes) const
{
    QFile file(Ini());
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
}
