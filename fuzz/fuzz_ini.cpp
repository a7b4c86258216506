// SPDX-FileCopyrightText: 2026 Rodinné vorizi team <info@vorizi.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzzes the reader of vorizi.ini, a file the family may edit by hand: any bytes must read
// without a crash, and a key the game writes must read back as written.
#include "FuzzSupport.h"
#include "platform/Cp1250.h"
#include "platform/Error.h"
#include "platform/IniFile.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    StartFuzzApplication(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArrayView bytes(reinterpret_cast<const char*>(data), qsizetype(size));

    // Every byte has a character, and every character so read goes back to the same byte.
    const QString decoded = DecodeCp1250(bytes);
    FUZZ_CHECK(decoded.size() == bytes.size());
    const auto encoded = EncodeCp1250(decoded);
    FUZZ_CHECK(encoded && *encoded == bytes);

    const QString path = WriteFuzzFile(QStringLiteral("vorizi.ini"), bytes);
    TIniFile ini(path);
    ini.ReadString(QStringLiteral("Hraci"), QStringLiteral("Hrac1"), QStringLiteral("Anička"));
    ini.ReadInteger(QStringLiteral("Vorizi"), QStringLiteral("Obtiznost"), 0);
    ini.ReadInteger(QStringLiteral("Obrazkove"), QStringLiteral("Rozmisteni"), 4);
    ini.ReadInteger(QStringLiteral("Audio"), QStringLiteral("DelkaOtoc"), 8);
    ini.ReadString(QString(), QString(), QString());

    // A value taken from the input itself, in the shape the game writes: one line, no spaces
    // around, not in quotes (the reader strips both).
    QString value = DecodeCp1250(bytes.first(qMin<qsizetype>(bytes.size(), 24)));
    value.replace(QLatin1Char('\r'), QLatin1Char(' '));
    value.replace(QLatin1Char('\n'), QLatin1Char(' '));
    value = value.trimmed();
    if (value.size() >= 2 && (value.front() == QLatin1Char('"') || value.front() == QLatin1Char('\'')) &&
        value.back() == value.front())
        value.append(QLatin1Char('x'));
    try {
        ini.WriteString(QStringLiteral("Hraci"), QStringLiteral("Hrac2"), value);
    } catch (const VoriziError&) {
        FUZZ_CHECK(false); // the folder is writable and the text is Windows-1250
    }
    FUZZ_CHECK(ini.ReadString(QStringLiteral("Hraci"), QStringLiteral("Hrac2"), QStringLiteral("?")) ==
               value);
    ini.WriteInteger(QStringLiteral("Vorizi"), QStringLiteral("Motiv"), -12345);
    FUZZ_CHECK(ini.ReadInteger(QStringLiteral("vorizi"), QStringLiteral("MOTIV"), 0) == -12345);
    FUZZ_CHECK(ini.ReadString(QStringLiteral("Hraci"), QStringLiteral("Hrac2"), QStringLiteral("?")) ==
               value);
    return 0;
}
