// SPDX-FileCopyrightText: 2026 Rodinné vorizi team <info@vorizi.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>

/// Sections of vorizi.ini.
namespace Ini {
inline const QString Vorizi = QStringLiteral("Vorizi");
inline const QString Obrazkove = QStringLiteral("Obrazkove");
inline const QString Audio = QStringLiteral("Audio");
inline const QString Hraci = QStringLiteral("Hraci");
} // namespace Ini
