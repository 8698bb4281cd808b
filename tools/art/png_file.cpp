/*
 * Turns a full-colour picture into the bytes of a PNG file in memory. The pixels are flattened
 * into rows, each row is replaced by its differences from a prediction, and the result is
 * compressed and wrapped in checksummed chunks.
 */
#include "png_file.h"

#include <array>
#include <cstdlib>
#include <stdexcept>
#include <string_view>

#include <zlib.h>

namespace {

// Most significant byte first, as PNG requires whatever the machine's own order: 256 becomes 0, 0,
// 1, 0.
void PutU32BigEndian(std::vector<std::uint8_t>& out, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) {
        out.push_back(static_cast<std::uint8_t>(value >> shift));
    }
}

void PutChunk(std::vector<std::uint8_t>& out, std::string_view type,
              const std::vector<std::uint8_t>& data) {
    PutU32BigEndian(out, static_cast<std::uint32_t>(data.size()));
    // Taken after the length is written, because the checksum covers the type and the data but not
    // the length. The type also keeps the checked range from being empty when a chunk has no data.
    const std::size_t typeStart = out.size();
    out.insert(out.end(), type.begin(), type.end());
    out.insert(out.end(), data.begin(), data.end());
    const auto checked = static_cast<uInt>(out.size() - typeStart);
    PutU32BigEndian(out, static_cast<std::uint32_t>(crc32(0, &out[typeStart], checked)));
}

// Picks the neighbour closest to left + up - upLeft. For 10, 20 and 12 the estimate is 18, the
// distances are 8, 2 and 6, and up wins. Ties must go to left, then up, since a decoder repeats
// the same choice.
int Paeth(int left, int up, int upLeft) {
    const int estimate = left + up - upLeft;
    const int toLeft = std::abs(estimate - left);
    const int toUp = std::abs(estimate - up);
    const int toUpLeft = std::abs(estimate - upLeft);
    if (toLeft <= toUp && toLeft <= toUpLeft) {
        return left;
    }
    return toUp <= toUpLeft ? up : upLeft;
}

std::vector<std::uint8_t> RawRows(const TRgbImage& image) {
    std::vector<std::uint8_t> raw;
    raw.reserve(static_cast<std::size_t>(image.Width()) * 3 *
                static_cast<std::size_t>(image.Height()));
    for (int y = 0; y < image.Height(); ++y) {
        for (int x = 0; x < image.Width(); ++x) {
            const TRgb colour = image.At(x, y);
            raw.insert(raw.end(), {colour.R, colour.G, colour.B});
        }
    }
    return raw;
}

// What filter kind predicts for byte i of a row, from the bytes to its left and above.
int Prediction(int kind, const std::uint8_t* row, const std::uint8_t* previous, std::size_t i) {
    // Three bytes back is the same colour sample of the pixel to the left; the first pixel has
    // none and counts it as 0.
    const int left = i >= 3 ? row[i - 3] : 0;
    const int up = previous[i];
    const int upLeft = i >= 3 ? previous[i - 3] : 0;
    switch (kind) {
    case 1:
        return left;
    case 2:
        return up;
    case 3:
        return (left + up) / 2;
    case 4:
        return Paeth(left, up, upLeft);
    default:
        return 0;
    }
}

constexpr int FilterKinds = 5;

// Each row goes through the filter that leaves the smallest sum of magnitudes, the usual way
// to give the compressor long runs.
std::vector<std::uint8_t> FilteredRows(const TRgbImage& image) {
    const auto stride = static_cast<std::size_t>(image.Width()) * 3;
    const std::vector<std::uint8_t> raw = RawRows(image);
    // The first row has no row above it, and the format treats the missing one as zeros.
    const std::vector<std::uint8_t> blank(stride, 0);
    std::vector<std::uint8_t> filtered;
    filtered.reserve(raw.size() + static_cast<std::size_t>(image.Height()));
    for (std::size_t y = 0; y < static_cast<std::size_t>(image.Height()); ++y) {
        const std::uint8_t* row = &raw[y * stride];
        const std::uint8_t* previous = y == 0 ? blank.data() : &raw[(y - 1) * stride];
        int best = 0;
        long bestCost = -1;
        for (int kind = 0; kind < FilterKinds; ++kind) {
            long cost = 0;
            for (std::size_t i = 0; i < stride; ++i) {
                // Differences wrap modulo 256, so they are weighed as signed bytes: 2 predicted as
                // 250 gives -248, which wraps to 8 and costs 8.
                const auto residue =
                    static_cast<std::int8_t>(row[i] - Prediction(kind, row, previous, i));
                cost += std::abs(static_cast<int>(residue));
            }
            // The strict comparison keeps the lowest filter number on a tie, so the output stays
            // the same on every run.
            if (bestCost < 0 || cost < bestCost) {
                best = kind;
                bestCost = cost;
            }
        }
        // Each filtered row starts with its filter number, which is the extra byte per row in the
        // reserve above.
        filtered.push_back(static_cast<std::uint8_t>(best));
        for (std::size_t i = 0; i < stride; ++i) {
            filtered.push_back(
                static_cast<std::uint8_t>(row[i] - Prediction(best, row, previous, i)));
        }
    }
    return filtered;
}

std::vector<std::uint8_t> Compressed(const std::vector<std::uint8_t>& raw) {
    // Holds the room available before the call and the bytes really written after it, hence the
    // resize below.
    uLongf size = compressBound(static_cast<uLong>(raw.size()));
    std::vector<std::uint8_t> packed(size);
    if (compress2(packed.data(), &size, raw.data(), static_cast<uLong>(raw.size()), 9) != Z_OK) {
        throw std::runtime_error("zlib could not compress the preview picture");
    }
    packed.resize(size);
    return packed;
}

} // namespace

std::vector<std::uint8_t> EncodePng(const TRgbImage& image) {
    std::vector<std::uint8_t> out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::vector<std::uint8_t> header;
    PutU32BigEndian(header, static_cast<std::uint32_t>(image.Width()));
    PutU32BigEndian(header, static_cast<std::uint32_t>(image.Height()));
    // 8 bits a sample, RGB, deflate, adaptive filtering, no interlace.
    header.insert(header.end(), {8, 2, 0, 0, 0});
    // The header chunk has to come first and the empty end chunk last.
    PutChunk(out, "IHDR", header);
    PutChunk(out, "IDAT", Compressed(FilteredRows(image)));
    PutChunk(out, "IEND", {});
    return out;
}
