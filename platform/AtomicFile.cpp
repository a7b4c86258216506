// SPDX-FileCopyrightText: 2026 Rodinné vorizi team <info@vorizi.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/AtomicFile.h"

#include <QFile>
#include <QRandomGenerator>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QString SystemError(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

// The permissions a new file of the user gets.
mode_t NewFileMode()
{
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

} // namespace

TAtomicFile::TAtomicFile(const QString& target) : target_(target)
{
    for (int attempt = 0; attempt < 100; ++attempt) {
        const QString name = QStringLiteral("%1.%2-%3.new")
                                 .arg(target)
                                 .arg(::getpid())
                                 .arg(QRandomGenerator::global()->bounded(1000000));
        const int fd = ::open(QFile::encodeName(name).constData(),
                              O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, 0600);
        if (fd >= 0) {
            fd_ = fd;
            passingPath_ = name;
            return;
        }
        if (errno != EEXIST) {
            error_ = SystemError(errno);
            return;
        }
    }
    error_ = SystemError(EEXIST);
}

TAtomicFile::~TAtomicFile()
{
    Discard();
}

bool TAtomicFile::Fail(int error)
{
    error_ = SystemError(error);
    Discard();
    return false;
}

void TAtomicFile::Discard()
{
    if (fd_ >= 0)
        ::close(fd_);
    fd_ = -1;
    if (!passingPath_.isEmpty())
        ::unlink(QFile::encodeName(passingPath_).constData());
    passingPath_.clear();
}

bool TAtomicFile::KeepOwnerAndMode(const struct stat& replaced)
{
    if (fd_ < 0)
        return Fail(EBADF);
    // Root writing another user's file leaves it that user's, or the user could no longer
    // change it; only root may hand a file over.
    const bool sameOwner = replaced.st_uid == ::geteuid() && replaced.st_gid == ::getegid();
    if (::geteuid() == 0 && !sameOwner && ::fchown(fd_, replaced.st_uid, replaced.st_gid) != 0)
        return Fail(errno);
    if (::fchmod(fd_, replaced.st_mode & 07777) != 0)
        return Fail(errno);
    modeSet_ = true;
    return true;
}

bool TAtomicFile::Write(const QByteArray& bytes)
{
    if (fd_ < 0)
        return Fail(EBADF);
    const char* data = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::write(fd_, data, size_t(left));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return Fail(n < 0 ? errno : ENOSPC);
        data += n;
        left -= n;
    }
    return true;
}

bool TAtomicFile::Close()
{
    if (fd_ < 0)
        return IsOpen();
    // Made private, so that nobody opens it before it has its final permissions.
    if (!modeSet_ && ::fchmod(fd_, NewFileMode()) != 0)
        return Fail(errno);
    modeSet_ = true;
    const int fd = fd_;
    fd_ = -1;
    if (::close(fd) != 0)
        return Fail(errno);
    return true;
}

bool TAtomicFile::Flush()
{
    if (fd_ >= 0 && ::fsync(fd_) != 0)
        return Fail(errno);
    return Close();
}

bool TAtomicFile::Replace()
{
    if (!Flush())
        return false;
    if (::rename(QFile::encodeName(passingPath_).constData(),
                 QFile::encodeName(target_).constData()) != 0)
        return Fail(errno);
    passingPath_.clear();
    return true;
}

bool TAtomicFile::MoveToFreeName()
{
    if (!Flush())
        return false;
    // Qt's rename refuses an existing target, where the system's rename would replace it.
    if (!QFile::rename(passingPath_, target_))
        return Fail(EEXIST);
    passingPath_.clear();
    return true;
}

bool ReplaceFileAtomically(const QString& fileName, const QByteArray& bytes, QString* why)
{
    struct stat old = {};
    const bool exists = ::stat(QFile::encodeName(fileName).constData(), &old) == 0;
    TAtomicFile file(fileName);
    const bool ok = file.IsOpen() && (!exists || file.KeepOwnerAndMode(old)) && file.Write(bytes) &&
                    file.Replace();
    if (!ok && why)
        *why = file.Error();
    return ok;
}
