/*
 * Decodes an uncompressed 8-bit bitmap into a colour table and one table index a pixel, top row
 * first. The header, colour table and row functions each consume bytes from the reader they are
 * given and leave it where they stopped, so a caller must run them in stored order. ReadBmp does
 * this with one reader up to the table and a second one for the rows.
 */
#include "bmp_reader.h"

#include <stdexcept>

TColourEntry TDecodedPicture::At(int x, int y) const {
    if (x < 0 || y < 0 || x >= Width || y >= Height) {
        throw std::out_of_range("pixel (" + std::to_string(x) + ", " + std::to_string(y) +
                                ") is outside the picture");
    }
    // Row by row from the top: in a picture 10 wide, pixel (3, 2) is entry 2 * 10 + 3 = 23. The
    // index needs no check here when the picture came from ReadRows, which has compared it with
    // the table's length.
    return ColourTable[Indices[static_cast<std::size_t>(y * Width + x)]];
}

TBitmapInfo ReadInfoHeader(const std::string& name, TByteReader& reader) {
    TBitmapInfo info;
    info.HeaderSize = reader.U32();
    if (info.HeaderSize != 40) {
        throw std::runtime_error(name + ": information header of " +
                                 std::to_string(info.HeaderSize) + " bytes, not 40");
    }
    info.Width = reader.I32();
    info.Height = reader.I32();
    info.Planes = reader.U16();
    info.BitCount = reader.U16();
    info.Compression = reader.U32();
    // The image size and the two resolutions are consumed just to bring the reader to the colour
    // count.
    reader.U32();
    reader.I32();
    reader.I32();
    info.ColoursUsed = reader.U32();
    reader.U32();
    if (info.BitCount != 8 || info.Compression != 0) {
        throw std::runtime_error(
            name + ": " + std::to_string(info.BitCount) + " bits a pixel with compression " +
            std::to_string(info.Compression) + "; only uncompressed 8-bit pictures are read");
    }
    // A negative height passes, since its sign tells the row order; the caller has to refuse it
    // before reading rows.
    if (info.Width <= 0 || info.Height == 0 || info.ColoursUsed > 256) {
        throw std::runtime_error(name + ": a " + std::to_string(info.Width) + " x " +
                                 std::to_string(info.Height) + " picture with " +
                                 std::to_string(info.ColoursUsed) + " colours makes no sense");
    }
    return info;
}

std::vector<TColourEntry> ReadColourTable(TByteReader& reader, const TBitmapInfo& info) {
    // A stored count of 0 stands for the full 256 colours of an 8-bit picture.
    const std::size_t length = info.ColoursUsed == 0 ? 256 : info.ColoursUsed;
    std::vector<TColourEntry> table(length);
    for (TColourEntry& entry : table) {
        entry.B = reader.U8();
        entry.G = reader.U8();
        entry.R = reader.U8();
        reader.U8();
    }
    return table;
}

TDecodedPicture ReadRows(const std::string& name, TByteReader& reader, int width, int height,
                         std::vector<TColourEntry> table) {
    TDecodedPicture picture{width, height, std::move(table), {}};
    picture.Indices.resize(static_cast<std::size_t>(width * height));
    // Fills a row up to a multiple of four bytes: width 141 gives 4 - 1 = 3. The outer remainder
    // turns the 4 of an already even width such as 160 into 0.
    const int padding = (4 - width % 4) % 4;
    // The first stored row is the bottom one, so y counts down to put the top row first in
    // Indices.
    for (int y = height - 1; y >= 0; --y) {
        for (int x = 0; x < width; ++x) {
            const std::uint8_t index = reader.U8();
            if (index >= picture.ColourTable.size()) {
                throw std::runtime_error(name + ": pixel (" + std::to_string(x) + ", " +
                                         std::to_string(y) + ") uses colour " +
                                         std::to_string(index) + " of a table of " +
                                         std::to_string(picture.ColourTable.size()));
            }
            picture.Indices[static_cast<std::size_t>(y * width + x)] = index;
        }
        for (int i = 0; i < padding; ++i) {
            reader.U8();
        }
    }
    return picture;
}

TBmpFile ReadBmp(const std::string& path) {
    const std::vector<std::uint8_t> bytes = ReadWholeFile(path);
    TByteReader reader(path, bytes);
    TBmpFile bmp;
    bmp.ActualSize = bytes.size();
    bmp.Magic = reader.U16();
    bmp.FileSize = reader.U32();
    reader.U32();
    bmp.PixelOffset = reader.U32();
    bmp.Info = ReadInfoHeader(path, reader);
    if (bmp.Info.Height < 0) {
        throw std::runtime_error(path + ": rows stored top-down (negative height); the game's " +
                                 "pictures store them bottom-up");
    }
    std::vector<TColourEntry> table = ReadColourTable(reader, bmp.Info);
    // The rows start where the file header says, which need not be where the colour table ended.
    TByteReader rows(path, bytes, bmp.PixelOffset);
    bmp.Picture = ReadRows(path, rows, bmp.Info.Width, bmp.Info.Height, std::move(table));
    return bmp;
}
