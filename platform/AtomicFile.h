// SPDX-FileCopyrightText: 2026 Rodinné vorizi team <info@vorizi.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QByteArray>
#include <QString>

struct stat;

/// A new file under a passing name beside its target, so that the target's own name never
/// holds a half-written file, whenever the program stops. The passing file is made with
/// O_EXCL (nobody else's file is ever taken over) and is removed again unless it is moved to
/// the target.
class TAtomicFile
{
public:
    /// Makes the empty passing file beside `target`; it gets the permissions the user's umask
    /// gives new files when it is closed. IsOpen() tells whether that worked and Error() why not.
    explicit TAtomicFile(const QString& target);
    ~TAtomicFile();
    TAtomicFile(const TAtomicFile&) = delete;
    TAtomicFile& operator=(const TAtomicFile&) = delete;

    /// Whether the passing file exists and is still ours.
    bool IsOpen() const { return !passingPath_.isEmpty(); }
    /// The passing file's name, for a library that opens the file by name.
    const QString& PassingPath() const { return passingPath_; }
    /// Why the last step failed, in the system's words.
    const QString& Error() const { return error_; }

    /// Gives the passing file the permission bits (and, for root, the owner) of the file it is
    /// to replace, so that replacing a file never changes who may read or write it.
    bool KeepOwnerAndMode(const struct stat& replaced);
    /// Writes all the bytes at the end of the passing file.
    bool Write(const QByteArray& bytes);
    /// Lets go of the passing file while keeping it, for a library that then writes it by
    /// name: SQLite's locks on the file would go with our descriptor were it closed later.
    bool Close();
    /// Puts the passing file on the disk and renames it over the target in one step.
    bool Replace();
    /// Renames the passing file to the target only when no file has that name; a file that
    /// appeared under it meanwhile is never replaced.
    bool MoveToFreeName();

private:
    bool Fail(int error);
    bool Flush();
    void Discard();

    QString target_;
    QString passingPath_;
    QString error_;
    int fd_ = -1;
    bool modeSet_ = false;
};

/// Replaces the whole content of a file in one step, keeping its permission bits and owner, so
/// that a crash or a full disk never leaves half a file. On failure the file stays as it was,
/// no passing file is left behind, and the system's reason is in `why`.
bool ReplaceFileAtomically(const QString& fileName, const QByteArray& bytes, QString* why);
