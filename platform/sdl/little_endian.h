#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <stdexcept>

// Little-endian fields of the Windows file formats. Callers check lengths before reading, so an
// out-of-range read here is a fault in the caller, not in the file.
inline std::uint32_t ReadLittleEndian(std::span<const std::byte> bytes, std::size_t at,
                                      std::size_t width) {
    if (at > bytes.size() || width > bytes.size() - at) {
        throw std::out_of_range("a field read runs past the end of its bytes");
    }
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < width; ++i) {
        value |= std::to_integer<std::uint32_t>(bytes[at + i]) << (8 * i);
    }
    return value;
}

inline std::uint8_t ReadU8(std::span<const std::byte> bytes, std::size_t at) {
    return static_cast<std::uint8_t>(ReadLittleEndian(bytes, at, 1));
}

inline std::uint16_t ReadU16(std::span<const std::byte> bytes, std::size_t at) {
    return static_cast<std::uint16_t>(ReadLittleEndian(bytes, at, 2));
}

inline std::uint32_t ReadU32(std::span<const std::byte> bytes, std::size_t at) {
    return ReadLittleEndian(bytes, at, 4);
}

inline std::int32_t ReadI32(std::span<const std::byte> bytes, std::size_t at) {
    return static_cast<std::int32_t>(ReadU32(bytes, at));
}
