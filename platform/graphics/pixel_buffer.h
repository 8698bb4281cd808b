#pragma once

#include <cstdint>
#include <memory>

#include "graphics.h"

// A block of 24-bit colour pixels, one 0x00RRGGBB word each, rows top to bottom. Bitmaps and
// window framebuffers both keep their pixels in one of these; a canvas draws into it.
class TPixelBuffer {
public:
    TPixelBuffer() = default;
    TPixelBuffer(int width, int height, TColor fill = clBlack);
    // A copy always owns its pixels, even of a buffer that draws into lent ones.
    TPixelBuffer(const TPixelBuffer& other);
    TPixelBuffer& operator=(const TPixelBuffer& other);
    TPixelBuffer(TPixelBuffer&& other) noexcept;
    TPixelBuffer& operator=(TPixelBuffer&& other) noexcept;
    ~TPixelBuffer() = default;

    // From now on holds pixels it does not own: width x height words, rows packed, that their
    // owner keeps alive for as long as the buffer holds them. A window's framebuffer drawn
    // straight into the window system's own pixels is shown without a copy. The pixels are
    // neither read nor written here; what the buffer held before is let go.
    void Borrow(std::uint32_t* pixels, int width, int height);
    bool Borrowed() const { return borrowed_; }

    int Width() const { return width_; }
    int Height() const { return height_; }
    TRect Bounds() const { return TRect{0, 0, width_, height_}; }

    // Keeps the pixels that still fit, in storage of its own; new pixels are black.
    void Resize(int width, int height);

    TColor Pixel(int x, int y) const;
    void SetPixel(int x, int y, TColor colour);

    std::uint32_t* Row(int y) { return data_ + static_cast<std::size_t>(y) * width_; }
    const std::uint32_t* Row(int y) const { return data_ + static_cast<std::size_t>(y) * width_; }

    static constexpr std::uint32_t Pack(TColor c) {
        return (std::uint32_t{c.R} << 16) | (std::uint32_t{c.G} << 8) | c.B;
    }
    static constexpr TColor Unpack(std::uint32_t p) {
        return TColor{static_cast<std::uint8_t>(p >> 16), static_cast<std::uint8_t>(p >> 8),
                      static_cast<std::uint8_t>(p)};
    }

private:
    int width_ = 0;
    int height_ = 0;
    // Storage of its own, made without writing a pixel; empty while the pixels are borrowed.
    std::unique_ptr<std::uint32_t[]> pixels_;
    // The first pixel, in pixels_ or in the borrowed ones.
    std::uint32_t* data_ = nullptr;
    bool borrowed_ = false;
};
