// SPDX-FileCopyrightText: 2026 Rodinné vorizi team <info@vorizi.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/HelpContext.h"

#include "platform/Shell.h"

#include <QString>

void ShowHelpContext(int context)
{
    // The manual marks each chapter with an anchor named after its context number.
    ShellOpen(ApplicationHelpFile() + QStringLiteral("#kontext-") + QString::number(context));
}
