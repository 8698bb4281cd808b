#pragma once

#include <string_view>

#include "canvas.h"
#include "pixel_buffer.h"

// Names the program's own module, the one place resources are looked up: the executable
// itself. It carries nothing, as there is nothing else to name.
struct THInstance {};
inline constexpr THInstance HInstance{};

class TBitmap {
public:
    TBitmap();
    TBitmap(const TBitmap&) = delete;
    TBitmap& operator=(const TBitmap&) = delete;

    int Width() const { return pixels_.Width(); }
    int Height() const { return pixels_.Height(); }
    // A bitmap grown from nothing is blank: black.
    void SetWidth(int width);
    void SetHeight(int height);

    // Loads the bitmap resource of that name at its stored size and pixels. Throws
    // EResourceError naming the resource when it is missing or cannot be decoded.
    void LoadFromResourceName(THInstance instance, std::string_view name);

    TCanvas& Canvas() { return canvas_; }
    // For reading only: a source of BitBlt.
    const TCanvas& Canvas() const { return canvas_; }
    const TPixelBuffer& Pixels() const { return pixels_; }

private:
    TPixelBuffer pixels_;
    TCanvas canvas_;
};
