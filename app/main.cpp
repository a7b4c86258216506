#include "app/Lot.h"
#include "platform/Shell.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("vorizi"));
    SetApplicationTitle(QStringLiteral("Rodinné vorizi"));
    SetApplicationHelpFile(QStringLiteral("vorizi.html"));
    TLotF window;
    window.show();
    return application.exec();
}
