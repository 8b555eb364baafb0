#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace corvallen::content {

/// A picture in memory, with straight alpha, from its top left. It starts transparent.
class Image {
public:
    struct Pixel {
        std::uint8_t r = 0, g = 0, b = 0, a = 0;

        bool operator==(const Pixel&) const = default;
    };

    Image(int width, int height) : m_Width(width), m_Height(height), m_Pixels(width * height) {}

    static Image FromPng(std::string_view png);
    std::string ToPng() const;

    int Width() const { return m_Width; }
    int Height() const { return m_Height; }
    Pixel& At(int x, int y) { return m_Pixels[y * m_Width + x]; }
    Pixel At(int x, int y) const { return m_Pixels[y * m_Width + x]; }

    Image Crop(int left, int top, int width, int height) const;
    /// Gives the transparent pixels beside visible ones their colour, or linear filtering would draw a dark fringe.
    void BleedColour();
    /// Copies `source` to (left, top) and repeats its edge pixels `rim` times around it.
    void PasteExtruded(const Image& source, int left, int top, int rim);

private:
    Pixel ColourAround(int x, int y) const;

    int m_Width;
    int m_Height;
    std::vector<Pixel> m_Pixels;
};

}  // namespace corvallen::content
