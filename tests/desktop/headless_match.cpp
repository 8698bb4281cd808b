// Says which moment of the game a picture grabbed from a real screen shows, by playing the game
// on the headless backend and comparing pixel for pixel: every kind of first piece, shifted
// left and right, dropped row by row, the preview showing any kind. It finds the game's window
// anywhere in the grab by its title picture, so a compositor's frame and desktop around it do
// not matter. BITS says how many of each channel's top bits to compare, as a screen of fewer
// bits keeps them: 8 for all, or red, green and blue apart, as 565. Prints "at X Y kind K next N
// column C row R", or why nothing matched. With "place" after BITS it says only where the window
// is, "at X Y", from all of it but the well and the preview: that holds while any piece falls.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/form_crumlet.h"
#include "app/start_up.h"
#include "platform/headless/headless_session.h"
#include "platform/scale/display_scale.h"
#include "platform/virtual_keys.h"
#include "ppm_file.h"

namespace {

constexpr std::int64_t MillisecondsPerDay = 86'400'000;
constexpr TRect Title{8, 6, 149, 76};
constexpr TRect Preview{32, 112, 129, 209};
constexpr int Kinds = 8;
constexpr int Shifts = 3;

constexpr TRect Well{155, 8, 345, 328};

// The dealer gives kind k for a clock reading of 4 (k - 1) ms after midnight.
void DealAt(THeadlessSession& session, int kind) {
    const std::int64_t now = 4 * (kind - 1) % MillisecondsPerDay;
    session.SetTimeOfDay(TSystemTime{now});
}

class TComparison {
public:
    TComparison(const TPixelBuffer& grab, int scale, std::uint32_t mask)
        : grab_(grab), scale_(scale), mask_(mask) {}

    void MoveTo(int x, int y) {
        x_ = x;
        y_ = y;
    }
    // Whether the framebuffer's pixels in area, each a scale x scale block, are the grab's
    // at the window's place.
    bool Same(const TPixelBuffer& framebuffer, const TRect& area) const {
        for (int row = area.Top * scale_; row < area.Bottom * scale_; ++row) {
            const std::uint32_t* line = framebuffer.Row(row / scale_);
            for (int column = area.Left * scale_; column < area.Right * scale_; ++column) {
                if (((line[column / scale_] ^ grab_.Row(y_ + row)[x_ + column]) & mask_) != 0) {
                    return false;
                }
            }
        }
        return true;
    }
    // Whether the window's pixels are the framebuffer's but for the well and the preview.
    bool SameAround(const TPixelBuffer& framebuffer) const {
        const int width = framebuffer.Width();
        const int height = framebuffer.Height();
        return Same(framebuffer, TRect{0, 0, width, Well.Top}) &&
               Same(framebuffer, TRect{0, Well.Bottom, width, height}) &&
               Same(framebuffer, TRect{Well.Right, Well.Top, width, Well.Bottom}) &&
               Same(framebuffer, TRect{0, Well.Top, Well.Left, Preview.Top}) &&
               Same(framebuffer, TRect{0, Preview.Bottom, Well.Left, Well.Bottom}) &&
               Same(framebuffer, TRect{0, Preview.Top, Preview.Left, Preview.Bottom}) &&
               Same(framebuffer, TRect{Preview.Right, Preview.Top, Well.Left, Preview.Bottom});
    }
    // Where the framebuffer's title picture shows in the grab, if it does.
    bool Find(const TPixelBuffer& framebuffer) {
        for (int y = 0; y + framebuffer.Height() * scale_ <= grab_.Height(); ++y) {
            for (int x = 0; x + framebuffer.Width() * scale_ <= grab_.Width(); ++x) {
                MoveTo(x, y);
                if (Same(framebuffer, Title)) {
                    return true;
                }
            }
        }
        return false;
    }
    int X() const { return x_; }
    int Y() const { return y_; }

private:
    const TPixelBuffer& grab_;
    int scale_;
    std::uint32_t mask_;
    int x_ = 0;
    int y_ = 0;
};

// Whether the framebuffer's window shows in the grab, all of it but the well and the preview;
// says why not on standard output.
bool Located(TComparison& comparison, const TPixelBuffer& framebuffer) {
    if (!comparison.Find(framebuffer)) {
        std::printf("the game's title picture shows nowhere in the grab\n");
        return false;
    }
    if (!comparison.SameAround(framebuffer)) {
        std::printf("the title shows at %d %d, but the window around the well and the preview "
                    "differs from the headless game's\n",
                    comparison.X(), comparison.Y());
        return false;
    }
    return true;
}

struct TPlace {
    int Kind = 0;
    int Col = 0;
    int Row = 0;
};

// Plays every first piece, shifted left and right and dropped row by row until it lands, and
// says which of those moments the grab's well shows, and which kind its preview shows.
// Returns 1 with the reason on standard output when nothing matches.
int Match(TComparison& comparison) {
    std::optional<TPlace> shown;
    int next = 0;
    for (int kind = 1; kind <= Kinds; ++kind) {
        for (int shift = -Shifts; shift <= Shifts; ++shift) {
            const bool previewWanted = shift == -Shifts && next == 0;
            if (shown && !previewWanted) {
                continue;
            }
            THeadlessSession session;
            DealAt(session, kind);
            SetUpApplication();
            session.Start();
            if (kind == 1 && shift == -Shifts && !Located(comparison, session.Framebuffer())) {
                return 1;
            }
            if (previewWanted && comparison.Same(session.Framebuffer(), Preview)) {
                next = kind;
            }
            if (shown) {
                continue;
            }
            for (int press = 0; press < std::abs(shift); ++press) {
                session.KeyDown(shift < 0 ? VK_LEFT : VK_RIGHT);
            }
            // Until the piece lands: then the next one appears at the top.
            for (int row = FormCrumlet->CurrRow; row == FormCrumlet->CurrRow; ++row) {
                if (comparison.Same(session.Framebuffer(), Well)) {
                    shown = TPlace{kind, FormCrumlet->CurrCol, FormCrumlet->CurrRow};
                    break;
                }
                const std::optional<std::uint64_t> due = Application->Timers().NextDue();
                if (!due) {
                    throw std::logic_error("the drop timer is not running");
                }
                session.AdvanceTime(*due - session.Now());
            }
        }
    }
    if (!shown || next == 0) {
        std::printf("the window shows at %d %d, but its %s like the headless game's\n",
                    comparison.X(), comparison.Y(),
                    !shown ? "well looks nothing" : "preview looks nothing");
        return 1;
    }
    std::printf("at %d %d kind %d next %d column %d row %d\n", comparison.X(), comparison.Y(),
                shown->Kind, next, shown->Col, shown->Row);
    return 0;
}

// The bits of a 0x00RRGGBB word to compare, from "8" or "565".
std::uint32_t ChannelMask(const std::string& bits) {
    const auto top = [&bits](char digit) -> std::uint32_t {
        if (digit < '1' || digit > '8') {
            throw std::invalid_argument("the bits '" + bits +
                                        "' are not one digit or three from 1 to 8");
        }
        return (0xffu << (8 - (digit - '0'))) & 0xffu;
    };
    if (bits.size() == 1) {
        const std::uint32_t channel = top(bits[0]);
        return (channel << 16) | (channel << 8) | channel;
    }
    if (bits.size() == 3) {
        return (top(bits[0]) << 16) | (top(bits[1]) << 8) | top(bits[2]);
    }
    throw std::invalid_argument("the bits '" + bits + "' are not one digit or three from 1 to 8");
}

// Says where the window shows, "at X Y"; returns 1 with the reason when it shows nowhere.
int Place(TComparison& comparison) {
    THeadlessSession session;
    DealAt(session, 1);
    SetUpApplication();
    session.Start();
    if (!Located(comparison, session.Framebuffer())) {
        return 1;
    }
    std::printf("at %d %d\n", comparison.X(), comparison.Y());
    return 0;
}

int Number(const char* text, const char* what, int least, int most) {
    char* end = nullptr;
    const long value = std::strtol(text, &end, 10);
    if (end == text || *end != '\0' || value < least || value > most) {
        throw std::invalid_argument(std::string("the ") + what + " '" + text +
                                    "' is not a number from " + std::to_string(least) + " to " +
                                    std::to_string(most));
    }
    return static_cast<int>(value);
}

} // namespace

int main(int argc, char** argv) {
    const bool placeOnly = argc == 5 && std::string(argv[4]) == "place";
    if (argc != 4 && !placeOnly) {
        std::fprintf(stderr, "usage: headless_match GRAB.ppm SCALE BITS [place]\n");
        return 2;
    }
    try {
        const TPixelBuffer grab = ReadPpm(argv[1]);
        const int scale = Number(argv[2], "scale", 1, 8);
        TComparison comparison(grab, scale, ChannelMask(argv[3]));
        return placeOnly ? Place(comparison) : Match(comparison);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "headless_match: %s\n", error.what());
        return 2;
    }
}
