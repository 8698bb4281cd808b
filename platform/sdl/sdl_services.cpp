#include "sdl_services.h"

#include "bitmap_decoder.h"
#include "icon_decoder.h"

namespace {

class TSdlPictures : public TPictureDecoder {
public:
    TPixelBuffer DecodeBitmap(std::string_view name, std::span<const std::byte> bytes) override {
        return ::DecodeBitmap(name, bytes);
    }
    TIconImage DecodeIcon(std::string_view name, std::span<const std::byte> bytes,
                          int size) override {
        return ::DecodeIcon(name, bytes, size);
    }
};

} // namespace

void InstallSdlServices() {
    static TSdlPictures pictures;
    InstallGraphicsServices(SdlText(), pictures);
}
