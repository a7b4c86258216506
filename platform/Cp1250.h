// SPDX-FileCopyrightText: 2026 Rodinné vorizi team <info@vorizi.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QByteArray>
#include <QString>
#include <optional>

/// Decodes Windows-1250 bytes. Every byte decodes to something: the five bytes the code page
/// leaves undefined read as the control characters of the same number, so no input is refused.
QString DecodeCp1250(QByteArrayView bytes);

/// Encodes text in Windows-1250; nothing when a character has no place in the code page.
std::optional<QByteArray> EncodeCp1250(const QString& text);
