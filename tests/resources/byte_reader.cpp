/*
 * Builds little-endian integers from single bytes: the wider reads call the narrower ones, so each
 * byte passes the bounds check in U8 and moves the offset by one. The reader keeps a reference to
 * the bytes, so the vector must outlive it.
 */
#include "byte_reader.h"

#include <fstream>
#include <iterator>
#include <stdexcept>
#include <utility>

TByteReader::TByteReader(std::string name, const std::vector<std::uint8_t>& bytes,
                         std::size_t offset)
    : name_(std::move(name)), bytes_(bytes), offset_(offset) {}

std::uint8_t TByteReader::U8() {
    Need(1);
    return bytes_[offset_++];
}

std::uint16_t TByteReader::U16() {
    const std::uint16_t low = U8();
    // The low byte was taken in its own statement because the operands of | have no fixed order;
    // bytes 0x34, 0x12 give 0x1234.
    return static_cast<std::uint16_t>(low | (U8() << 8));
}

std::uint32_t TByteReader::U32() {
    const std::uint32_t low = U16();
    return low | (static_cast<std::uint32_t>(U16()) << 16);
}

std::int32_t TByteReader::I32() {
    return static_cast<std::int32_t>(U32());
}

void TByteReader::Need(std::size_t count) const {
    // Testing the offset first keeps the unsigned subtraction from wrapping when a reader starts
    // beyond the end.
    if (offset_ > bytes_.size() || bytes_.size() - offset_ < count) {
        throw std::runtime_error(name_ + ": the file ends at byte " +
                                 std::to_string(bytes_.size()) + ", but " + std::to_string(count) +
                                 " more are needed at byte " + std::to_string(offset_));
    }
}

std::vector<std::uint8_t> ReadWholeFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        throw std::runtime_error(path + ": cannot be opened");
    }
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}
