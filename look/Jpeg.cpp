// SPDX-FileCopyrightText: 2026 Rodinné vorizi team <info@vorizi.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "look/Jpeg.h"

#include <csetjmp>
#include <cstdio>
#include <jpeglib.h>
#include <vector>

namespace {

// The most pixels a decoded picture may have (about 8000 x 8000).
constexpr qint64 kMostPixels = 64'000'000;

// libjpeg reports fatal errors through a callback that must not return: jump back instead of
// letting the library end the program.
struct ErrorManager {
    jpeg_error_mgr base;
    std::jmp_buf jump;
};

void OnFatalError(j_common_ptr cinfo)
{
    std::longjmp(reinterpret_cast<ErrorManager*>(cinfo->err)->jump, 1);
}

void IgnoreMessage(j_common_ptr, int) {}

// The most memory libjpeg may take for one picture (a progressive JPEG keeps all of it).
constexpr long kMostMemory = 512L * 1024 * 1024;

// Everything the decoding keeps across the jump point lives here, set up before it, so that a
// jump back leaves nothing in an unknown state.
struct Decoder {
    jpeg_decompress_struct cinfo{};
    ErrorManager errors{};
    QImage image;
    std::vector<JSAMPLE> cmykRow;

    Decoder()
    {
        cinfo.err = jpeg_std_error(&errors.base);
        errors.base.error_exit = OnFatalError;
        errors.base.emit_message = IgnoreMessage;
    }
    ~Decoder() { jpeg_destroy_decompress(&cinfo); }
};

// Adobe's CMYK JPEGs store the inks inverted.
void CmykRowToRgb32(const JSAMPLE* cmyk, QRgb* out, int width)
{
    for (int x = 0; x < width; ++x, cmyk += 4) {
        const int k = cmyk[3];
        out[x] = qRgb(cmyk[0] * k / 255, cmyk[1] * k / 255, cmyk[2] * k / 255);
    }
}

int ScaleDenominator(QSize picture, QSize atLeast)
{
    int denom = 1;
    if (!atLeast.isValid() || atLeast.isEmpty())
        return denom;
    while (denom < 8 && picture.width() / (denom * 2) >= atLeast.width() &&
           picture.height() / (denom * 2) >= atLeast.height())
        denom *= 2;
    return denom;
}

} // namespace

JpegInfo ReadJpegInfo(QByteArrayView data)
{
    Decoder decoder;
    JpegInfo info;
    if (setjmp(decoder.errors.jump))
        return JpegInfo();
    jpeg_create_decompress(&decoder.cinfo);
    jpeg_mem_src(&decoder.cinfo, reinterpret_cast<const unsigned char*>(data.data()),
                 static_cast<unsigned long>(data.size()));
    if (jpeg_read_header(&decoder.cinfo, TRUE) != JPEG_HEADER_OK)
        return JpegInfo();
    info.size = QSize(int(decoder.cinfo.image_width), int(decoder.cinfo.image_height));
    info.progressive = decoder.cinfo.progressive_mode;
    return info;
}

QImage DecodeJpeg(QByteArrayView data, QSize atLeast)
{
    if (data.isEmpty())
        return QImage();
    Decoder decoder;
    if (setjmp(decoder.errors.jump))
        return QImage();
    jpeg_create_decompress(&decoder.cinfo);
    decoder.cinfo.mem->max_memory_to_use = kMostMemory;
    jpeg_mem_src(&decoder.cinfo, reinterpret_cast<const unsigned char*>(data.data()),
                 static_cast<unsigned long>(data.size()));
    if (jpeg_read_header(&decoder.cinfo, TRUE) != JPEG_HEADER_OK)
        return QImage();
    jpeg_decompress_struct& cinfo = decoder.cinfo;
    const QSize full(int(cinfo.image_width), int(cinfo.image_height));
    cinfo.scale_num = 1;
    cinfo.scale_denom = unsigned(ScaleDenominator(full, atLeast));
    const bool cmyk = cinfo.jpeg_color_space == JCS_CMYK || cinfo.jpeg_color_space == JCS_YCCK;
    cinfo.out_color_space = cmyk ? JCS_CMYK : JCS_EXT_BGRX;
    jpeg_calc_output_dimensions(&cinfo);
    if (qint64(cinfo.output_width) * cinfo.output_height > kMostPixels)
        return QImage();
    QImage& image = decoder.image;
    image = QImage(int(cinfo.output_width), int(cinfo.output_height), QImage::Format_RGB32);
    if (image.isNull())
        return QImage();
    std::vector<JSAMPLE>& cmykRow = decoder.cmykRow;
    cmykRow.resize(cmyk ? size_t(cinfo.output_width) * 4 : 0);
    jpeg_start_decompress(&cinfo);
    while (cinfo.output_scanline < cinfo.output_height) {
        const int y = int(cinfo.output_scanline);
        JSAMPROW row = cmyk ? cmykRow.data() : image.scanLine(y);
        if (jpeg_read_scanlines(&cinfo, &row, 1) != 1)
            break;
        if (cmyk)
            CmykRowToRgb32(cmykRow.data(), reinterpret_cast<QRgb*>(image.scanLine(y)),
                           image.width());
    }
    jpeg_finish_decompress(&cinfo);
    return std::move(image);
}
