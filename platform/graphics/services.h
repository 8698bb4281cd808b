#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "font_choice.h"
#include "icon.h"
#include "pixel_buffer.h"

// A line of text as a face draws it: Width x Height pixels, a byte each, rows top to bottom,
// non-zero where a glyph covers the pixel.
struct TTextLine {
    int Width = 0;
    int Height = 0;
    std::vector<std::uint8_t> Coverage;
};

// One open face at one size and slant. Throws std::invalid_argument naming the text when it
// cannot be measured or drawn.
class TFontFace {
public:
    virtual ~TFontFace() = default;
    virtual int Height() = 0;
    virtual int Width(std::string_view text) = 0;
    // An empty text draws as a line of no width.
    virtual TTextLine Draw(std::string_view text) = 0;
};

// Where the canvas gets its faces; the face stays open as long as the service lives.
class TTextService {
public:
    virtual ~TTextService() = default;
    // Throws EResourceError when the face is missing from the program or cannot be opened.
    virtual TFontFace& Face(const TFontChoice& choice) = 0;
};

// Turns the bytes of a bitmap or icon resource into pixels. Throws EResourceError naming the
// resource and the fault when they cannot be decoded.
class TPictureDecoder {
public:
    virtual ~TPictureDecoder() = default;
    // The bitmap at its stored size.
    virtual TPixelBuffer DecodeBitmap(std::string_view name, std::span<const std::byte> bytes) = 0;
    // The icon's size x size image.
    virtual TIconImage DecodeIcon(std::string_view name, std::span<const std::byte> bytes,
                                  int size) = 0;
};

// The program installs its services before it draws text or loads a picture, and keeps them
// alive to the end: main and the tools the SDL ones, the tests through the headless backend.
void InstallGraphicsServices(TTextService& text, TPictureDecoder& pictures);
// Throw std::logic_error when nothing was installed.
TTextService& TextService();
TPictureDecoder& PictureDecoder();
