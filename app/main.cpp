#include "app/Lot.h"
#include "platform/Shell.h"
#include "platform/Termination.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    // Before anything can open a dialog: a logout or Ctrl+C must find the program listening.
    TTerminationSignals termination;
    QApplication::setApplicationName(QStringLiteral("vorizi"));
    SetApplicationTitle(QStringLiteral("Rodinné vorizi"));
    SetApplicationHelpFile(QStringLiteral("vorizi.html"));
    TLotF window;
    window.show();
    return ExecMainWindow(window, termination);
}
