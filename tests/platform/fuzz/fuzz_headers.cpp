/*
 * Feeds raw bytes to the picture and XSettings readers and checks what they return. A reader's own
 * error means the input was refused and gives false; a result that breaks a rule goes to Expect,
 * which ends the process. Exceptions of other types are not caught here, so they reach the caller.
 */
#include "fuzz_headers.h"

#include <cstdio>
#include <cstdlib>
#include <stdexcept>

#include "platform/formats/picture_headers.h"
#include "platform/formats/xsettings.h"
#include "platform/resources/resources.h"

namespace {

// A promise of the readers that the decoders build on, broken: the fuzzer reports it as a crash.
void Expect(bool holds, const char* promise) {
    // Aborting is not an exception, so the catch blocks below cannot mistake a broken promise for
    // a refusal. Unlike assert, the check also stays in builds with NDEBUG.
    if (!holds) {
        std::fprintf(stderr, "broken promise: %s\n", promise);
        std::abort();
    }
}

// The ends may coincide, so an empty part at the very end still counts as inside.
bool Inside(std::span<const std::byte> part, std::span<const std::byte> whole) {
    return part.data() >= whole.data() && part.data() + part.size() <= whole.data() + whole.size();
}

bool ReadBitmap(std::span<const std::byte> bytes) {
    try {
        const TBitmapHeaders headers = ReadBitmapHeaders(bytes, "the fuzzed bitmap");
        const TDibHeader& info = headers.Info;
        // Has to come first: the subtraction in the row check below would wrap around if the
        // offset were past the end.
        Expect(headers.PixelOffset < bytes.size(), "the pixels start inside the file");
        Expect(BitmapFileHeaderSize + info.HeaderSize + info.TableBytes() <= headers.PixelOffset,
               "the pixels start after the colour table");
        // The length of compressed rows does not follow from width and height, so only
        // uncompressed ones are measured.
        if (info.Uncompressed()) {
            const std::size_t rows = static_cast<std::size_t>(std::abs(info.Height));
            Expect(RowBytes(info.Width, info.BitCount) * rows <= bytes.size() - headers.PixelOffset,
                   "uncompressed rows are all in the file");
        }
        Expect(info.BitCount > 8 || !headers.ColourTable.empty(),
               "a picture of 8 bits or fewer has its colour table");
        return true;
    } catch (const EResourceError&) {
        return false;
    }
}

bool ReadIcon(std::span<const std::byte> bytes) {
    try {
        const std::vector<TIconEntry> entries = ReadIconDirectory(bytes, "the fuzzed icon");
        Expect(!entries.empty(), "an icon has an image");
        for (const TIconEntry& entry : entries) {
            Expect(Inside(entry.Image, bytes), "every image lies inside the file");
            const TDibHeader header = ReadDibHeader(entry.Image, MaxIconSide, "the fuzzed icon");
            Expect(header.HeaderSize <= entry.Image.size(), "the image holds its header");
            // The icon decoder reads the colour table once it has checked that it is all there.
            if (header.HeaderSize + header.TableBytes() <= entry.Image.size()) {
                // The result is dropped; the call is there to exercise the read. An image too
                // short for its table skips it and does not make the icon refused.
                ReadColourTable(entry.Image, header);
            }
        }
        return true;
    } catch (const EResourceError&) {
        return false;
    }
}

} // namespace

bool ReadFuzzedPicture(std::span<const std::byte> bytes) {
    // Both readers run on every input; calling them inside the || would skip the icon reader
    // whenever the bitmap reader succeeds.
    const bool bitmap = ReadBitmap(bytes);
    const bool icon = ReadIcon(bytes);
    return bitmap || icon;
}

bool ReadFuzzedXSettings(std::span<const unsigned char> bytes) {
    TXSettings settings;
    try {
        settings = ParseXSettings(bytes);
    } catch (const std::runtime_error&) {
        return false;
    }
    // The bytes have parsed by now, so a refused limit, such as a time of 0, still returns true.
    try {
        const TDoubleClickLimits limits = DoubleClickLimitsOf(settings);
        Expect(limits.Milliseconds >= 1 && limits.Distance >= 0, "the limits are in range");
    } catch (const std::runtime_error&) {
        // A limit that is not a number or out of range: the backend says so and keeps the
        // conventional ones.
    }
    return true;
}
