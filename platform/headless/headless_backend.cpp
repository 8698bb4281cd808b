/*
 * Plays the window system with an event queue, a counter for the clock and windows that keep their
 * image in memory. Posted events leave through PollEvent, directly or by way of WaitEvent, and are
 * mapped to form pixels on the way out. A window either lends its image to be drawn into or has
 * the changed rectangles scaled into it by Present.
 */
#include "headless_backend.h"

#include <stdexcept>
#include <string>
#include <utility>

#include "../scale/display_scale.h"

namespace {

constexpr std::int64_t MillisecondsPerDay = 24LL * 60 * 60 * 1000;

// Mouse events as the window system reports them, in the window's own pixels, mapped back to
// the pixels of the form, as the real backend does.
TBackendEvent InFormPixels(TBackendEvent event, int scale) {
    if (auto* press = std::get_if<TMouseDownEvent>(&event)) {
        press->Position = FormPointOf(press->Position, scale);
    } else if (auto* release = std::get_if<TMouseUpEvent>(&event)) {
        release->Position = FormPointOf(release->Position, scale);
    }
    return event;
}

} // namespace

THeadlessWindow::THeadlessWindow(const TWindowRequest& request, int scale, bool lendsPixels)
    : request_(request), caption_(request.Caption), scale_(scale),
      image_(request.ClientWidth * scale, request.ClientHeight * scale), lendsPixels_(lendsPixels) {
}

void THeadlessWindow::ReplacePixels(bool keepsLending) {
    // The new image is allocated while the old one is still alive, so it gets a different address,
    // and pixels already lent stay valid memory until replaced_ is emptied.
    replaced_ = std::exchange(image_, TPixelBuffer(image_.Width(), image_.Height()));
    lendsPixels_ = keepsLending;
}

std::optional<TLentPixels> THeadlessWindow::LendPixels(int width, int height) {
    replaced_ = TPixelBuffer();
    // A form pixel and an image pixel are the same word only at scale 1, and the rows line up only
    // when the widths agree.
    if (!lendsPixels_ || scale_ != 1 || width != image_.Width() || height != image_.Height()) {
        return std::nullopt;
    }
    return TLentPixels{image_.Row(0), width, height};
}

bool THeadlessWindow::Present(const TPixelBuffer& framebuffer, std::span<const TRect> changed) {
    // Pixels of the form's own are still whole, and a new image needs all of them.
    const TRect whole = framebuffer.Bounds();
    if (replaced_.Width() > 0) {
        replaced_ = TPixelBuffer();
        // A borrowed framebuffer lost its pixels with the old image; false reports that before
        // anything is recorded.
        if (framebuffer.Borrowed()) {
            return false;
        }
        // The new image starts black, so a partial update would leave the rest black. The span
        // points at whole, which lives until the call returns.
        changed = std::span<const TRect>(&whole, 1);
    }
    // Pixels drawn straight into the image need no copy, but their rectangles are still recorded
    // below.
    const bool drawnInPlace = framebuffer.Borrowed() && framebuffer.Row(0) == image_.Row(0);
    for (const TRect& rect : changed) {
        if (presented_.size() < MaxPresentedRecord) {
            presented_.push_back(rect);
        } else {
            presentedOverflowed_ = true;
        }
        if (!drawnInPlace) {
            ScalePixels(framebuffer, rect, scale_, image_);
        }
    }
    return true;
}

std::vector<TRect> THeadlessWindow::TakePresented() {
    std::vector<TRect> taken = std::exchange(presented_, {});
    // Flag and record are both reset before the throw, so the next call starts afresh.
    if (std::exchange(presentedOverflowed_, false)) {
        throw std::logic_error("more than " + std::to_string(MaxPresentedRecord) +
                               " rectangles were presented since they were last taken, so the "
                               "record is incomplete: take them more often");
    }
    return taken;
}

void THeadlessBackend::SetDisplayScale(int scale) {
    if (scale < 1) {
        throw std::invalid_argument("a display scale must be 1 or more, not " +
                                    std::to_string(scale));
    }
    // This counts openings and never goes down, so closing every window does not allow a change
    // again.
    if (windowsOpened_ > 0) {
        throw std::logic_error("the display scale must be set before the first window opens");
    }
    scale_ = scale;
}

TSystemTime THeadlessBackend::UtcTimeOfDay() {
    const auto clockInDay = static_cast<std::int64_t>(now_ % MillisecondsPerDay);
    return TSystemTime{(clockInDay + timeOfDayOffset_) % MillisecondsPerDay};
}

void THeadlessBackend::SetTimeOfDay(TSystemTime sinceMidnight) {
    const std::int64_t wanted = sinceMidnight.count();
    if (wanted < 0 || wanted >= MillisecondsPerDay) {
        throw std::invalid_argument("not a time of day: " + std::to_string(wanted) +
                                    " ms after midnight");
    }
    const auto clockInDay = static_cast<std::int64_t>(now_ % MillisecondsPerDay);
    // Adding a day keeps the result from going negative: at clock 10,000 with 4,000 wanted, the
    // offset is 86,394,000, and UtcTimeOfDay adds 10,000 and wraps to 4,000.
    timeOfDayOffset_ = (wanted - clockInDay + MillisecondsPerDay) % MillisecondsPerDay;
}

std::unique_ptr<TNativeWindow> THeadlessBackend::OpenWindow(const TWindowRequest& request) {
    ++windowsOpened_;
    return std::make_unique<THeadlessWindow>(request, scale_, lendsPixels_);
}

std::optional<TBackendEvent> THeadlessBackend::PollEvent() {
    if (queue_.empty()) {
        return std::nullopt;
    }
    TBackendEvent event = queue_.front();
    queue_.pop_front();
    return InFormPixels(event, scale_);
}

std::optional<TBackendEvent> THeadlessBackend::WaitEvent(std::optional<std::uint64_t> timeoutMs) {
    // Queued input is handed on without moving the clock or recording a wait.
    if (!queue_.empty()) {
        return PollEvent();
    }
    if (!timeoutMs) {
        throw std::logic_error(
            "the loop waits for input with no timer running and nothing queued: it would hang");
    }
    waits_.push_back(*timeoutMs);
    now_ += *timeoutMs;
    return std::nullopt;
}
