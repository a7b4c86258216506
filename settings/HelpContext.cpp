#include "settings/HelpContext.h"

#include "platform/Shell.h"

#include <QString>

void ShowHelpContext(int context)
{
    // The manual marks each chapter with an anchor named after its context number.
    ShellOpen(ApplicationHelpFile() + QStringLiteral("#kontext-") + QString::number(context));
}
