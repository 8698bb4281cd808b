/*
 * Holds one text service and one picture decoder for the whole program; a single call installs
 * both, and the accessors throw std::logic_error until then.
 */
#include "services.h"

#include <stdexcept>
#include <string>

namespace {

TTextService* InstalledText = nullptr;
TPictureDecoder* InstalledPictures = nullptr;

[[noreturn]] void NothingInstalled(const char* what) {
    throw std::logic_error(std::string("no ") + what +
                           " is installed: the program calls InstallGraphicsServices first");
}

} // namespace

// Keeps only the addresses, so both objects must outlive their last use through the accessors.
void InstallGraphicsServices(TTextService& text, TPictureDecoder& pictures) {
    InstalledText = &text;
    InstalledPictures = &pictures;
}

TTextService& TextService() {
    if (InstalledText == nullptr) {
        NothingInstalled("text service");
    }
    return *InstalledText;
}

TPictureDecoder& PictureDecoder() {
    if (InstalledPictures == nullptr) {
        NothingInstalled("picture decoder");
    }
    return *InstalledPictures;
}
