/*
 * Decodes and encodes PNG through libpng's simplified interface and prepares sprites for packing.
 * Pixels lie row by row in one vector, four bytes each, which is the layout that PNG_FORMAT_RGBA
 * asks for. At, Crop and PasteExtruded check no bounds, so callers must stay inside the picture.
 */
#include "content/image.h"

#include <algorithm>

#include <png.h>

#include "content/files.h"

namespace corvallen::content {

Image Image::FromPng(std::string_view png) {
    png_image header{.version = PNG_IMAGE_VERSION};
    if (!png_image_begin_read_from_memory(&header, png.data(), png.size())) {
        throw BuildError("libpng", "{}", header.message);
    }
    // Set between the two calls: the first fills in the header, and the second converts whatever
    // the file holds to this format.
    header.format = PNG_FORMAT_RGBA;
    Image image(static_cast<int>(header.width), static_cast<int>(header.height));
    if (!png_image_finish_read(&header, nullptr, image.m_Pixels.data(), 0, nullptr)) {
        throw BuildError("libpng", "{}", header.message);
    }
    return image;
}

std::string Image::ToPng() const {
    png_image header{.version = PNG_IMAGE_VERSION,
                     .width = static_cast<png_uint_32>(m_Width),
                     .height = static_cast<png_uint_32>(m_Height),
                     .format = PNG_FORMAT_RGBA,
                     .flags = PNG_IMAGE_FLAG_FAST};
    // An upper bound for the buffer. The write replaces it with the true length, to which the
    // string is then cut.
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(header);
    std::string png(size, '\0');
    if (!png_image_write_to_memory(&header, png.data(), &size, false, m_Pixels.data(), 0, nullptr)) {
        throw BuildError("libpng", "{}", header.message);
    }
    png.resize(size);
    return png;
}

Image Image::Crop(int left, int top, int width, int height) const {
    Image part(width, height);
    for (int y = 0; y < height; ++y) std::copy_n(&m_Pixels[(top + y) * m_Width + left], width, &part.At(0, y));
    return part;
}

void Image::BleedColour() {
    // In place: a pixel that was given a colour stays transparent, so it has no say in its neighbours'.
    for (int y = 0; y < m_Height; ++y) {
        for (int x = 0; x < m_Width; ++x) {
            if (At(x, y).a == 0) At(x, y) = ColourAround(x, y);
        }
    }
}

// The mean of the surrounding colours, weighted by alpha: reds of 200 at alpha 255 and 100 at
// alpha 85 give 59500 / 340 = 175. The pixel itself is in the window, but has no weight when its
// alpha is 0.
Image::Pixel Image::ColourAround(int x, int y) const {
    int r = 0, g = 0, b = 0, weight = 0;
    for (int row = std::max(y - 1, 0); row <= std::min(y + 1, m_Height - 1); ++row) {
        for (int column = std::max(x - 1, 0); column <= std::min(x + 1, m_Width - 1); ++column) {
            const Pixel pixel = At(column, row);
            r += pixel.r * pixel.a;
            g += pixel.g * pixel.a;
            b += pixel.b * pixel.a;
            weight += pixel.a;
        }
    }
    // With no visible neighbour there is no colour to take, and the division below would be by
    // zero.
    if (weight == 0) return {};
    const auto mean = [weight](int sum) { return static_cast<std::uint8_t>(sum / weight); };
    return {mean(r), mean(g), mean(b), 0};
}

void Image::PasteExtruded(const Image& source, int left, int top, int rim) {
    for (int y = -rim; y < source.m_Height + rim; ++y) {
        const int row = std::clamp(y, 0, source.m_Height - 1);
        for (int x = -rim; x < source.m_Width + rim; ++x) {
            // Clamping repeats the edges and corners: with a width of 10 and a rim of 2, x runs
            // from -2 to 11 and reads columns 0, 0, 0, 1 and so on to 9, 9, 9.
            At(left + x, top + y) = source.At(std::clamp(x, 0, source.m_Width - 1), row);
        }
    }
}

}  // namespace corvallen::content
