/*
 * Lays the finished artwork out as one picture: four columns of captioned pictures on a plain
 * ground. The captions of the first column are built early because their widths, together with
 * those of the pictures, decide where the later columns start and how wide the buffer must be.
 * Every column then draws into that one shared buffer and keeps its own running top edge, so the
 * order of the add calls is the order down the page.
 */
#include "pictures_overview.h"

#include <algorithm>
#include <string>

#include "label_font.h"
#include "preview_drawing.h"

namespace {

constexpr TRgb Ground{156, 156, 160};
constexpr TRgb Ink{28, 28, 32};
constexpr int Margin = 16;
constexpr int Gap = 24;
// At this scale the seven-pixel font stands 14 pixels high, which makes LabelHeight 20.
constexpr int LabelScale = 2;
// A caption's own height and the space beneath it.
constexpr int LabelHeight = 7 * LabelScale + 6;
// Used both for drawing and for the column positions, so the layout follows a change here; the
// captions that say 4x are written out by hand and do not.
constexpr int Enlarged = 4;
// Room for the scalable icon at its four smaller sizes side by side.
constexpr int IconsWidth = 128 + 64 + 48 + 32 + 3 * Gap / 2;

std::string SizeOf(const TIndexedImage& image) {
    return std::to_string(image.Width()) + " x " + std::to_string(image.Height());
}

// Lays pictures out down a column, each under its caption.
class TColumn {
public:
    // Only a reference to the buffer is kept, so the buffer must outlive the column.
    TColumn(TPixelBuffer& target, int left) : target_(target), left_(left), top_(Margin) {}

    void Add(const std::string& caption, const TIndexedImage& image, int scale) {
        DrawLabel(target_, left_, top_, caption, Ink, LabelScale);
        DrawPicture(target_, left_, top_ + LabelHeight, image, scale);
        // A picture 100 pixels high at scale 4 moves the next caption down by 20 + 400 + 24 = 444
        // pixels.
        top_ += LabelHeight + image.Height() * scale + Gap;
    }

    // The icon's sizes side by side; they are drawn through their mask, as a desktop shows them.
    void AddIcon(const std::string& caption, const std::vector<TIndexedImage>& sizes, int scale) {
        DrawLabel(target_, left_, top_, caption, Ink, LabelScale);
        int x = left_;
        int tallest = 0;
        for (const TIndexedImage& size : sizes) {
            DrawPictureMasked(target_, x, top_ + LabelHeight, size, scale, Magenta);
            x += size.Width() * scale + Gap / 2;
            tallest = std::max(tallest, size.Height() * scale);
        }
        // The row takes the height of its tallest picture, since the pictures share one top edge.
        top_ += LabelHeight + tallest + Gap;
    }

    // A drawing at several sizes side by side, bottoms level.
    void AddVector(const std::string& caption, const TVectorDrawing& drawing,
                   const std::vector<int>& sizes) {
        DrawLabel(target_, left_, top_, caption, Ink, LabelScale);
        // The list must hold at least one size, because the result of max_element is dereferenced.
        const int tallest = *std::max_element(sizes.begin(), sizes.end());
        int x = left_;
        for (int size : sizes) {
            // With sizes 128, 64, 48 and 32 the tops move down by 0, 64, 80 and 96 pixels, which
            // puts all the lower edges on one line.
            DrawVector(target_, x, top_ + LabelHeight + tallest - size, drawing, size);
            x += size + Gap / 2;
        }
        top_ += LabelHeight + tallest + Gap;
    }

private:
    TPixelBuffer& target_;
    int left_;
    int top_;
};

// Reads the sizes from the pictures themselves: widths of 16, 32 and 48 with the scale "1x" give
// "MAINICON 16 32 48  1x".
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

TPixelBuffer MakePicturesOverview(const TGamePictures& pictures) {
    const std::string sheetCaption = "WELL_BRICKS " + SizeOf(pictures.Sheet);
    const std::string backgroundCaption = "BACK_1 " + SizeOf(pictures.Background);
    const std::string titleCaption = "TITLE " + SizeOf(pictures.Title);
    const std::string iconCaption = IconCaption(pictures.Icon, "1x");
    // A caption may be wider than the picture beneath it, so both count towards the column's
    // width.
    const int firstWidth =
        std::max({pictures.Sheet.Width(), pictures.Background.Width(), pictures.Title.Width(),
                  LabelWidth(sheetCaption, LabelScale), LabelWidth(backgroundCaption, LabelScale),
                  LabelWidth(titleCaption, LabelScale), LabelWidth(iconCaption, LabelScale)});
    const int secondLeft = Margin + firstWidth + Gap;
    const int secondWidth = std::max(pictures.Sheet.Width(), pictures.Title.Width()) * Enlarged;
    const int thirdLeft = secondLeft + secondWidth + Gap;
    const int fourthLeft = thirdLeft + pictures.Background.Width() * Enlarged + Gap;
    const std::string symbolicCaption = "MAINICON_SYMBOLIC.SVG 64 32 16";
    const int width =
        fourthLeft + std::max(IconsWidth, LabelWidth(symbolicCaption, LabelScale)) + Margin;
    // This is just the room the enlarged background needs with its caption. Pictures in the other
    // columns are cut off at the lower edge if they reach further down.
    const int height = Margin + LabelHeight + pictures.Background.Height() * Enlarged + Margin;
    TPixelBuffer overview(width, height, Ground);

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

    TColumn icons(overview, fourthLeft);
    icons.AddIcon(IconCaption(pictures.Icon, "1x"), pictures.Icon, 1);
    icons.AddVector("MAINICON.SVG 256", pictures.ScalableIcon, {256});
    icons.AddVector("MAINICON.SVG 128 64 48 32", pictures.ScalableIcon, {128, 64, 48, 32});
    icons.AddVector(symbolicCaption, pictures.SymbolicIcon, {64, 32, 16});
    return overview;
}
