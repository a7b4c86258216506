// SPDX-FileCopyrightText: 2026 Rodinné vorizi team <info@vorizi.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "config/SettingsKeys.h"

#include <QLatin1String>

int ReadSetting(const TIniFile& ini, const TIntRead& read)
{
    // Unpacks the reader's record, so each place's own default, not a shared one, reaches the
    // lookup below.
    return ReadSetting(ini, read.key, read.def);
}

int ReadSetting(const TIniFile& ini, const TIntKey& key, int computedDefault)
{
    // The name is wrapped as Latin-1 text; the fallback is whatever the caller worked out, such as
    // a set derived from the date.
    return ini.ReadInteger(key.section, QLatin1String(key.name), computedDefault);
}

QString ReadSetting(const TIniFile& ini, const TTextKey& key)
{
    // An empty QString is the fallback, so a missing text key reads as empty.
    return ini.ReadString(key.section, QLatin1String(key.name), QString());
}

void WriteSetting(TIniFile& ini, const TIntKey& key, int value)
{
    ini.WriteInteger(key.section, QLatin1String(key.name), value);
}

void WriteSetting(TIniFile& ini, const TTextKey& key, const QString& value)
{
    ini.WriteString(key.section, QLatin1String(key.name), value);
}
