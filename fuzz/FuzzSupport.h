// SPDX-FileCopyrightText: 2026 Rodinné vorizi team <info@vorizi.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QByteArrayView>
#include <QString>

/// A folder of the fuzz run's own, made once and removed at exit; ends with "/".
const QString& FuzzFolder();

/// Replaces the file `name` in the fuzz folder with `bytes` and returns its full path.
QString WriteFuzzFile(const QString& name, QByteArrayView bytes);

/// Starts the one Qt application the readers need (offscreen, no window system).
void StartFuzzApplication(int* argc, char*** argv);

/// Stops the run with a message when a property the game relies on does not hold, so that
/// libFuzzer keeps the input as a crash.
#define FUZZ_CHECK(condition)                                                                  \
    do {                                                                                       \
        if (!(condition))                                                                      \
            FuzzFailure(#condition, __FILE__, __LINE__);                                       \
    } while (false)

[[noreturn]] void FuzzFailure(const char* condition, const char* file, int line);
