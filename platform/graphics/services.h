#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "font_choice.h"
#include "icon.h"
#include "pixel_buffer.h"

// Text and pictures as the graphics get them. These are only declared here: the SDL room's
// crumlet_sdl_services defines them, through SDL_ttf and SDL's loaders, and every program that
// links the graphics links it too. They need none of SDL's video, so the headless backend draws
// the same pixels as the real windows.

// A line of text as a face draws it: Width x Height pixels, a byte each, rows top to bottom,
// non-zero where a glyph covers the pixel.
struct TTextLine {
    int Width = 0;
    int Height = 0;
    std::vector<std::uint8_t> Coverage;
};

// One face at one size and slant, opened at its first use and open until the process ends.
// Throws EResourceError when the face is missing from the program or cannot be opened.
struct TFontFace;
TFontFace& OpenFontFace(const TFontChoice& choice);
int FaceHeight(TFontFace& face);
// Both throw std::invalid_argument naming the text when it cannot be measured or drawn. An empty
// text draws as a line of no width.
int MeasureText(TFontFace& face, std::string_view text);
TTextLine DrawText(TFontFace& face, std::string_view text);

// The bitmap file of the named bitmap resource at its stored size, and the size x size image of
// the named icon resource. Throw EResourceError naming the resource and the fault when the
// headers do not match the data or the pictures cannot be decoded.
TPixelBuffer DecodeBitmap(std::string_view name, std::span<const std::byte> bytes);
TIconImage DecodeIcon(std::string_view name, std::span<const std::byte> bytes, int size);
