#pragma once

#include <cstddef>
#include <span>

// What the fuzzers of the picture headers and of the desktop's settings bytes do with one
// input, shared with the test that replays their corpora. Each returns whether the readers
// took the bytes; a refusal is the readers' own error, anything else ends the process.

// Reads the bytes as a bitmap file's headers and as an icon file's directory with every
// image's header, the way the decoders do, and checks what the decoders then rely on.
bool ReadFuzzedPicture(std::span<const std::byte> bytes);

// Reads the bytes as the XSettings property and takes the double-click limits from it.
bool ReadFuzzedXSettings(std::span<const unsigned char> bytes);
