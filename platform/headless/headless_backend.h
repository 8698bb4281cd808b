#pragma once

#include <cstddef>
#include <deque>
#include <string>
#include <vector>

#include "../backend.h"

// A window that exists only as a record: what it was opened with, its caption, where it was
// presented to since a test last asked, and the image it shows: the form's pixels at the
// display's scale.
class THeadlessWindow : public TNativeWindow {
public:
    // A window that lends pixels lends its image, as a window system's own framebuffer is lent,
    // when it shows the form at scale 1.
    THeadlessWindow(const TWindowRequest& request, int scale, bool lendsPixels = false);

    const TWindowRequest& Request() const { return request_; }
    const std::string& Caption() const { return caption_; }
    int Scale() const { return scale_; }
    // The rectangles presented since the last call, in form pixels, in order. Handing them over
    // forgets them. A session that never asks keeps at most MaxPresentedRecord of them, so a long
    // one does not grow without end; asking after more than that throws std::logic_error (and
    // starts a new record), as the record would be incomplete.
    std::vector<TRect> TakePresented();
    static constexpr std::size_t MaxPresentedRecord = 4096;
    // What the window shows, Scale times the form's size.
    const TPixelBuffer& Image() const { return image_; }

    // Replaces the image by a black one elsewhere in memory, as a window system may replace its
    // framebuffer: the old one is let go at the next Present, which says the lent pixels were
    // lost, or at the next LendPixels. A window that stops lending then keeps the new image to
    // itself, as a window system does whose new framebuffer has another layout.
    void ReplacePixels(bool keepsLending);

    void SetCaption(std::string_view caption) override { caption_ = caption; }
    std::optional<TLentPixels> LendPixels(int width, int height) override;
    bool Present(const TPixelBuffer& framebuffer, std::span<const TRect> changed) override;

private:
    TWindowRequest request_;
    std::string caption_;
    int scale_;
    std::vector<TRect> presented_;
    bool presentedOverflowed_ = false;
    TPixelBuffer image_;
    bool lendsPixels_;
    // The image before ReplacePixels, until it is let go; empty when the pixels were not
    // replaced since (a shown form's image is never empty).
    TPixelBuffer replaced_;
};

// The window system for tests: time stands still until it is advanced, input comes from a
// queue the test fills, and windows are records. Waiting never sleeps: with nothing queued it
// moves the virtual clock on by the time it was asked to wait.
class THeadlessBackend : public TBackend {
public:
    std::uint64_t Milliseconds() override { return now_; }
    TSystemTime UtcTimeOfDay() override;
    void SetApplicationTitle(std::string_view title) override { title_ = title; }
    void SetApplicationIcon(const TIconImage& icon) override { icon_ = icon; }
    std::unique_ptr<TNativeWindow> OpenWindow(const TWindowRequest& request) override;
    std::optional<TBackendEvent> PollEvent() override;
    // Throws std::logic_error when asked to wait with nothing queued and no timeout: the loop
    // would wait for ever.
    std::optional<TBackendEvent> WaitEvent(std::optional<std::uint64_t> timeoutMs) override;

    // Moves the virtual clock; the loop delivers what fell due when it next runs.
    void SetMilliseconds(std::uint64_t now) { now_ = now; }
    // The UTC time of day at this moment of the virtual clock; it runs on with the clock.
    void SetTimeOfDay(TSystemTime sinceMidnight);
    // Queues an event as the window system reports it: a mouse position is in the window's own
    // pixels, which the backend maps back to form pixels when it hands the event on.
    void Post(const TBackendEvent& event) { queue_.push_back(event); }
    // The display's scale, as a dense screen would have it: every window opened from now on shows
    // each form pixel as a scale x scale block. Throws std::invalid_argument below 1, and
    // std::logic_error once a window is open, as a screen does not change under its windows here.
    void SetDisplayScale(int scale);
    // Whether windows opened from now on lend their image for the form to draw into.
    void SetLendsPixels(bool lends) { lendsPixels_ = lends; }

    const std::string& Title() const { return title_; }
    const TIconImage& Icon() const { return icon_; }
    int WindowsOpened() const { return windowsOpened_; }
    // How long the loop asked to sleep each time it waited, in order.
    const std::vector<std::uint64_t>& Waits() const { return waits_; }

private:
    std::uint64_t now_ = 0;
    // How far the time of day is ahead of the virtual clock, less than a day.
    std::int64_t timeOfDayOffset_ = 0;
    std::string title_;
    TIconImage icon_;
    std::deque<TBackendEvent> queue_;
    int scale_ = 1;
    bool lendsPixels_ = false;
    int windowsOpened_ = 0;
    std::vector<std::uint64_t> waits_;
};
