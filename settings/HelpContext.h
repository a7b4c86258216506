#pragma once

/// Opens the program's manual at the chapter of a help context number.
void ShowHelpContext(int context);
