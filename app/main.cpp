#include "app/Lot.h"
#include "app/func.h"
#include "platform/Termination.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    // Before anything can open a dialog: a logout or Ctrl+C must find the program listening.
    TTerminationSignals termination;
    NameApplication();
    TLotF window;
    window.show();
    return ExecMainWindow(window, termination);
}
