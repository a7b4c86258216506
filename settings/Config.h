#pragma once
// The sections of vorizi.ini moved to config/; this stays only while a file still names it.
#include "config/IniSections.h"
