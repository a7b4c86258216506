// SPDX-FileCopyrightText: 2026 Rodinné vorizi team <info@vorizi.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

/// Opens the program's manual at the chapter of a help context number.
void ShowHelpContext(int context);
