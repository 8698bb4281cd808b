#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Reads little-endian numbers out of a file's bytes for the picture readers of these tests,
// failing with the file's name and the offset when the file is too short.
class TByteReader {
public:
    TByteReader(std::string name, const std::vector<std::uint8_t>& bytes, std::size_t offset = 0);

    std::uint8_t U8();
    std::uint16_t U16();
    std::uint32_t U32();
    std::int32_t I32();
    std::size_t Offset() const { return offset_; }

private:
    void Need(std::size_t count) const;

    std::string name_;
    const std::vector<std::uint8_t>& bytes_;
    std::size_t offset_;
};

// The whole file; throws std::runtime_error naming it when it cannot be read.
std::vector<std::uint8_t> ReadWholeFile(const std::string& path);
