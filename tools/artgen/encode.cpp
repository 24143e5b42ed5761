/*
 * Turns a painted canvas into the bytes of a picture file, choosing JPEG or PNG by the name. Both
 * ways first unpack the premultiplied ARGB pixels into plain channel bytes. A PNG carries alpha
 * only if some pixel is not opaque, while a JPEG with such a pixel is refused.
 */
#include "artgen/encode.h"

#include <png.h>

#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <vector>

// This header needs <cstdio> before it.
#include <jpeglib.h>

#include "artgen/kit/canvas.h"

namespace glyphspin::artgen {
namespace {

bool isOpaque(const Pixels& pixels) {
    return std::ranges::all_of(pixels.argb, [](std::uint32_t pixel) { return pixel >> 24 == 255; });
}

/// Red, green, blue and perhaps alpha, no longer premultiplied.
std::vector<std::uint8_t> channelsOf(const Pixels& pixels, bool withAlpha) {
    std::vector<std::uint8_t> bytes(pixels.argb.size() * (withAlpha ? 4 : 3));
    std::uint8_t* out = bytes.data();
    for (const std::uint32_t pixel : pixels.argb) {
        const std::uint32_t alpha = pixel >> 24;
        const auto straight = [alpha](std::uint32_t value) {
            // Undoes the premultiplying, rounded to the nearest value: with alpha 128 a stored 64
            // gives (64 * 255 + 64) / 128 = 128. Alpha 0 has to skip the division, and alpha 255
            // needs none.
            return static_cast<std::uint8_t>(alpha == 255 || alpha == 0 ? value
                                                                        : (value * 255 + alpha / 2) / alpha);
        };
        *out++ = straight(pixel >> 16 & 255);
        *out++ = straight(pixel >> 8 & 255);
        *out++ = straight(pixel & 255);
        if (withAlpha) *out++ = static_cast<std::uint8_t>(alpha);
    }
    return bytes;
}

std::string encodePng(const Pixels& pixels) {
    const bool withAlpha = !isOpaque(pixels);
    png_image image{.version = PNG_IMAGE_VERSION,
                    .width = static_cast<png_uint_32>(pixels.width),
                    .height = static_cast<png_uint_32>(pixels.height),
                    .format = withAlpha ? PNG_FORMAT_RGBA : PNG_FORMAT_RGB,
                    .flags = PNG_IMAGE_FLAG_FAST};
    // An upper bound for the file. The write below sets `size` to the bytes really used, and the
    // string is then cut to that.
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
    std::string file(size, '\0');
    const std::vector<std::uint8_t> bytes = channelsOf(pixels, withAlpha);
    if (png_image_write_to_memory(&image, file.data(), &size, 0, bytes.data(), 0, nullptr) == 0) {
        throw std::runtime_error(image.message);
    }
    file.resize(size);
    return file;
}

std::string encodeJpeg(const Pixels& pixels) {
    if (!isOpaque(pixels)) throw std::runtime_error("a JPEG has to be painted all over");
    jpeg_error_mgr errors{};
    jpeg_compress_struct jpeg{.err = jpeg_std_error(&errors)};
    jpeg_create_compress(&jpeg);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&jpeg, &buffer, &size);

    jpeg.image_width = static_cast<JDIMENSION>(pixels.width);
    jpeg.image_height = static_cast<JDIMENSION>(pixels.height);
    jpeg.input_components = 3;
    jpeg.in_color_space = JCS_RGB;
    // Needs the colour space set above. The quality and sampling have to follow, because this call
    // resets them.
    jpeg_set_defaults(&jpeg);
    jpeg_set_quality(&jpeg, 95, TRUE);
    // Colour at full resolution keeps lettering sharp.
    jpeg.comp_info[0].h_samp_factor = jpeg.comp_info[0].v_samp_factor = 1;

    std::vector<std::uint8_t> bytes = channelsOf(pixels, false);
    jpeg_start_compress(&jpeg, TRUE);
    while (jpeg.next_scanline < jpeg.image_height) {
        // Rows are packed without padding, so in a picture 10 wide row 2 begins at byte 60.
        // Writing a row advances next_scanline, which ends the loop.
        JSAMPROW row = &bytes[std::size_t{jpeg.next_scanline} * jpeg.image_width * 3];
        jpeg_write_scanlines(&jpeg, &row, 1);
    }
    jpeg_finish_compress(&jpeg);
    jpeg_destroy_compress(&jpeg);
    // The library allocated the buffer with malloc and leaves it to the caller, so it is copied
    // before it is freed. Its address and size are final only after jpeg_finish_compress.
    std::string file(buffer, buffer + size);
    std::free(buffer);
    return file;
}

}  // namespace

std::string encode(const Canvas& canvas, std::string_view name) {
    return name.ends_with(".jpg") ? encodeJpeg(canvas.pixels()) : encodePng(canvas.pixels());
}

}  // namespace glyphspin::artgen
