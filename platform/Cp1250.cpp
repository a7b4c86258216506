// SPDX-FileCopyrightText: 2026 Rodinné vorizi team <info@vorizi.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Cp1250.h"

#include <QHash>
#include <array>
#include <iconv.h>

namespace {

struct Cp1250Tables {
    std::array<char16_t, 256> toUnicode{};
    QHash<char16_t, char> fromUnicode;
};

// The tables come from the system's converter once, then every conversion is a lookup.
const Cp1250Tables& Tables()
{
    static const Cp1250Tables tables = [] {
        Cp1250Tables t;
        iconv_t cd = iconv_open("UTF-16LE", "WINDOWS-1250");
        for (int b = 0; b < 256; ++b) {
            char in = char(b);
            char out[4] = {};
            char* inPtr = &in;
            char* outPtr = out;
            size_t inLeft = 1;
            size_t outLeft = sizeof out;
            char16_t code = char16_t(b);
            if (cd != iconv_t(-1)) {
                iconv(cd, nullptr, nullptr, nullptr, nullptr);
                if (iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft) != size_t(-1) &&
                    outLeft == sizeof out - 2)
                    code = char16_t(uchar(out[0]) | (uchar(out[1]) << 8));
            }
            t.toUnicode[b] = code;
            t.fromUnicode.insert(code, char(b));
        }
        if (cd != iconv_t(-1))
            iconv_close(cd);
        return t;
    }();
    return tables;
}

} // namespace

QString DecodeCp1250(QByteArrayView bytes)
{
    const auto& table = Tables().toUnicode;
    QString text(bytes.size(), Qt::Uninitialized);
    QChar* out = text.data();
    for (qsizetype i = 0; i < bytes.size(); ++i)
        out[i] = QChar(table[uchar(bytes[i])]);
    return text;
}

std::optional<QByteArray> EncodeCp1250(const QString& text)
{
    const auto& table = Tables().fromUnicode;
    QByteArray bytes;
    bytes.reserve(text.size());
    for (QChar c : text) {
        auto it = table.constFind(c.unicode());
        if (it == table.constEnd())
            return std::nullopt;
        bytes.append(*it);
    }
    return bytes;
}
