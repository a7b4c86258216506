// SPDX-FileCopyrightText: 2026 Rodinné vorizi team <info@vorizi.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzzes the loader of the family's own pictures: any file chosen in the settings dialog must
// either give a picture or a VoriziError, never a crash or a hang.
#include "FuzzSupport.h"
#include "look/Jpeg.h"
#include "look/PictureFile.h"
#include "platform/Error.h"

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

    const JpegInfo info = ReadJpegInfo(bytes);
    const QImage full = DecodeJpeg(bytes);
    // A card's size lets the decoder scale down; what it gives must still cover the card.
    const QImage small = DecodeJpeg(bytes, QSize(90, 90));
    if (!full.isNull()) {
        FUZZ_CHECK(info.size.isValid());
        FUZZ_CHECK(full.size() == info.size);
        FUZZ_CHECK(!small.isNull());
        FUZZ_CHECK(small.width() >= qMin(90, full.width()) && small.height() >= qMin(90, full.height()));
        FUZZ_CHECK(small.width() <= full.width() && small.height() <= full.height());
    }

    const QString path = WriteFuzzFile(QStringLiteral("obrazek"), bytes);
    try {
        const QImage loaded = LoadPictureFile(path, QSize(90, 90));
        FUZZ_CHECK(!loaded.isNull());
    } catch (const VoriziError&) {
        // A file that is no readable picture is refused with a message, as it should be.
    }
    return 0;
}
