#include "pictures_overview.h"

#include <algorithm>
#include <string>

#include "label_font.h"

namespace {

constexpr TRgb Ground{156, 156, 160};
constexpr TRgb Ink{28, 28, 32};
constexpr int Margin = 16;
constexpr int Gap = 24;
constexpr int LabelScale = 2;
// A caption's own height and the space beneath it.
constexpr int LabelHeight = 7 * LabelScale + 6;
constexpr int Enlarged = 4;

std::string SizeOf(const TIndexedImage& image) {
    return std::to_string(image.Width()) + " x " + std::to_string(image.Height());
}

// Lays pictures out down a column, each under its caption.
class TColumn {
public:
    TColumn(TRgbImage& target, int left) : target_(target), left_(left), top_(Margin) {}

    void Add(const std::string& caption, const TIndexedImage& image, int scale) {
        DrawLabel(target_, left_, top_, caption, Ink, LabelScale);
        target_.Draw(left_, top_ + LabelHeight, image, scale);
        top_ += LabelHeight + image.Height() * scale + Gap;
    }

    // The icon's sizes side by side; they are drawn through their mask, as a desktop shows them.
    void AddIcon(const std::string& caption, const std::vector<TIndexedImage>& sizes, int scale) {
        DrawLabel(target_, left_, top_, caption, Ink, LabelScale);
        int x = left_;
        int tallest = 0;
        for (const TIndexedImage& size : sizes) {
            target_.DrawMasked(x, top_ + LabelHeight, size, scale, Magenta);
            x += size.Width() * scale + Gap / 2;
            tallest = std::max(tallest, size.Height() * scale);
        }
        top_ += LabelHeight + tallest + Gap;
    }

private:
    TRgbImage& target_;
    int left_;
    int top_;
};

std::string IconCaption(const std::vector<TIndexedImage>& sizes, const std::string& scale) {
    std::string caption = "MAINICON";
    for (const TIndexedImage& size : sizes) {
        caption += ' ';
        caption += std::to_string(size.Width());
    }
    caption += "  ";
    caption += scale;
    return caption;
}

} // namespace

TRgbImage MakePicturesOverview(const TGamePictures& pictures) {
    const std::string sheetCaption = "WELL_BRICKS " + SizeOf(pictures.Sheet);
    const std::string backgroundCaption = "BACK_1 " + SizeOf(pictures.Background);
    const std::string titleCaption = "TITLE " + SizeOf(pictures.Title);
    const std::string iconCaption = IconCaption(pictures.Icon, "1x");
    const int firstWidth =
        std::max({pictures.Sheet.Width(), pictures.Background.Width(), pictures.Title.Width(),
                  LabelWidth(sheetCaption, LabelScale), LabelWidth(backgroundCaption, LabelScale),
                  LabelWidth(titleCaption, LabelScale), LabelWidth(iconCaption, LabelScale)});
    const int secondLeft = Margin + firstWidth + Gap;
    const int secondWidth = std::max(pictures.Sheet.Width(), pictures.Title.Width()) * Enlarged;
    const int thirdLeft = secondLeft + secondWidth + Gap;
    const int width = thirdLeft + pictures.Background.Width() * Enlarged + Margin;
    const int height = Margin + LabelHeight + pictures.Background.Height() * Enlarged + Margin;
    TRgbImage overview(width, height, Ground);

    TColumn actualSize(overview, Margin);
    actualSize.Add(sheetCaption, pictures.Sheet, 1);
    actualSize.Add(backgroundCaption, pictures.Background, 1);
    actualSize.Add(titleCaption, pictures.Title, 1);
    actualSize.AddIcon(iconCaption, pictures.Icon, 1);

    TColumn enlarged(overview, secondLeft);
    enlarged.Add("WELL_BRICKS  4x", pictures.Sheet, Enlarged);
    enlarged.Add("TITLE  4x", pictures.Title, Enlarged);
    enlarged.AddIcon(IconCaption(pictures.Icon, "4x"), pictures.Icon, Enlarged);

    TColumn background(overview, thirdLeft);
    background.Add("BACK_1  4x", pictures.Background, Enlarged);
    return overview;
}
