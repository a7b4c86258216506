// SPDX-FileCopyrightText: 2026 Rodinné vorizi team <info@vorizi.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
// The program file's own version record, read back by FileVersionString.
#include "Version.h"
#include "platform/FileVersion.h"

[[gnu::used, gnu::section(".vorizi_version")]] const VersionRecord kProgramVersion = {
    "VORIZI-VERSION",
    {VORIZI_VERSION_MAJOR, VORIZI_VERSION_MINOR, VORIZI_VERSION_PATCH, VORIZI_VERSION_TWEAK}};
