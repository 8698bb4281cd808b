#include "main_icon.h"

#include <string>

#include "face_drawing.h"
#include "icon_face_drawings.h"
#include "text_art.h"

namespace {

// An icon picture on the mask colour; black comes next in its table, as the colour stored
// behind the mask.
TIndexedImage IconPicture(int side, int x, const TTextArt& face) {
    const std::string size = std::to_string(side);
    TIndexedImage icon("MAINICON " + size + " x " + size, side, side, 256, Magenta);
    icon.IndexOf(Black);
    DrawTextArt(icon, x, 0, face);
    return icon;
}

} // namespace

std::vector<TIndexedImage> MakeMainIcon() {
    std::vector<TIndexedImage> sizes;
    sizes.push_back(IconPicture(16, 0, SmallIconFace()));
    sizes.push_back(IconPicture(32, 0, MediumIconFace()));
    // The full drawing fits the largest size unscaled, centred.
    sizes.push_back(IconPicture(48, (48 - FaceWidth) / 2, FaceDrawing()));
    return sizes;
}
