/*
 * Collects bytes in a growing buffer, with the wider writers built on the narrower ones, low half
 * first, so U16(0x1234) appends 34 and then 12. Take() comes last.
 */
#pragma once

#include <cstdint>
#include <span>
#include <vector>

// Appends little-endian numbers, the byte order of the bitmap and icon formats.
class TByteWriter {
public:
    void U8(std::uint8_t value) { bytes_.push_back(value); }
    void U16(std::uint16_t value) {
        U8(static_cast<std::uint8_t>(value));
        U8(static_cast<std::uint8_t>(value >> 8));
    }
    void U32(std::uint32_t value) {
        U16(static_cast<std::uint16_t>(value));
        U16(static_cast<std::uint16_t>(value >> 16));
    }
    // The cast keeps the two's complement bits: -1 becomes four FF bytes.
    void I32(std::int32_t value) { U32(static_cast<std::uint32_t>(value)); }
    void Bytes(std::span<const std::uint8_t> bytes) {
        bytes_.insert(bytes_.end(), bytes.begin(), bytes.end());
    }

    // Moves the buffer out instead of copying it.
    std::vector<std::uint8_t> Take() { return std::move(bytes_); }

private:
    std::vector<std::uint8_t> bytes_;
};
