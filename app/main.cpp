// SPDX-FileCopyrightText: 2026 Rodinné vorizi team <info@vorizi.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Lot.h"
#include "app/func.h"
#include "platform/Folders.h"
#include "platform/Language.h"
#include "platform/Termination.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    // Before anything can open a dialog: a logout or Ctrl+C must find the program listening.
    TTerminationSignals termination;
    NameApplication();
    // Before any window is made: every text is translated as its widget is built.
    InstallLanguage(ChooseLanguage(QCoreApplication::arguments()), GameFilesFolder());
    TLotF window;
    window.show();
    return ExecMainWindow(window, termination);
}
