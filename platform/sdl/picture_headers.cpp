#include "dib_header.h"

#include "../resources/resources.h"
#include "little_endian.h"

namespace {

constexpr std::uint32_t CoreHeaderSize = 12;
constexpr std::uint32_t InfoHeaderSize = 40;
constexpr std::uint32_t BitFields = 3;

bool KnownHeaderSize(std::uint32_t size) {
    return size == CoreHeaderSize || size == InfoHeaderSize || size == 52 || size == 56 ||
           size == 108 || size == 124;
}

bool ValidCompression(int bitCount, std::uint32_t compression) {
    switch (compression) {
    case 0:
        return true;
    case 1:
        return bitCount == 8;
    case 2:
        return bitCount == 4;
    case BitFields:
        return bitCount == 16 || bitCount == 32;
    default:
        return false;
    }
}

} // namespace

std::size_t TDibHeader::TableBytes() const {
    if (BitCount <= 8) {
        const std::size_t entries = ColoursUsed != 0 ? ColoursUsed : std::size_t{1} << BitCount;
        return entries * (HeaderSize == CoreHeaderSize ? 3 : 4);
    }
    return Compression == BitFields && HeaderSize == InfoHeaderSize ? 12 : 0;
}

std::size_t TDibHeader::RowBytes() const {
    return (static_cast<std::size_t>(Width) * static_cast<std::size_t>(BitCount) + 31) / 32 * 4;
}

TDibHeader ReadDibHeader(std::span<const std::byte> bytes, int maxSide, const std::string& what) {
    auto fault = [&what](const std::string& text) {
        return EResourceError(what + ": " + text);
    };
    if (bytes.size() < 4) {
        throw fault("the image header is cut off");
    }
    TDibHeader header;
    header.HeaderSize = ReadU32(bytes, 0);
    if (!KnownHeaderSize(header.HeaderSize)) {
        throw fault("the image header has an unknown size of " + std::to_string(header.HeaderSize) +
                    " bytes");
    }
    if (bytes.size() < header.HeaderSize) {
        throw fault("the image header is cut off");
    }
    int planes = 0;
    if (header.HeaderSize == CoreHeaderSize) {
        header.Width = ReadU16(bytes, 4);
        header.Height = ReadU16(bytes, 6);
        planes = ReadU16(bytes, 8);
        header.BitCount = ReadU16(bytes, 10);
    } else {
        header.Width = ReadI32(bytes, 4);
        header.Height = ReadI32(bytes, 8);
        planes = ReadU16(bytes, 12);
        header.BitCount = ReadU16(bytes, 14);
        header.Compression = ReadU32(bytes, 16);
        header.ColoursUsed = ReadU32(bytes, 32);
    }
    // Checked before negating, since the smallest int has no positive partner.
    if (header.Width <= 0 || header.Width > maxSide || header.Height == 0 ||
        header.Height < -maxSide || header.Height > maxSide) {
        throw fault("the image claims an impossible size of " + std::to_string(header.Width) +
                    " x " + std::to_string(header.Height) + " pixels");
    }
    if (planes != 1) {
        throw fault("the image has " + std::to_string(planes) + " colour planes instead of 1");
    }
    const int bitCount = header.BitCount;
    if (bitCount != 1 && bitCount != 4 && bitCount != 8 && bitCount != 16 && bitCount != 24 &&
        bitCount != 32) {
        throw fault("the image has an unknown depth of " + std::to_string(bitCount) +
                    " bits per pixel");
    }
    if (!ValidCompression(bitCount, header.Compression)) {
        throw fault("the image uses compression " + std::to_string(header.Compression) +
                    ", which does not fit " + std::to_string(bitCount) + " bits per pixel");
    }
    if (bitCount <= 8 && header.ColoursUsed > (1u << bitCount)) {
        throw fault("the colour table claims " + std::to_string(header.ColoursUsed) +
                    " colours, more than " + std::to_string(bitCount) + " bits can index");
    }
    return header;
}
