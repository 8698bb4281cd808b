#pragma once

#include <deque>
#include <string>
#include <vector>

#include "../backend.h"

// A window that exists only as a record: what it was opened with, its caption, and how often
// and where it was presented to.
class THeadlessWindow : public TNativeWindow {
public:
    explicit THeadlessWindow(const TWindowSpec& spec) : spec_(spec), caption_(spec.Caption) {}

    const TWindowSpec& Spec() const { return spec_; }
    const std::string& Caption() const { return caption_; }
    // Every rectangle presented so far, in order.
    const std::vector<TRect>& Presented() const { return presented_; }

    void SetCaption(std::string_view caption) override { caption_ = caption; }
    void Present(const TPixelBuffer&, std::span<const TRect> changed) override {
        presented_.insert(presented_.end(), changed.begin(), changed.end());
    }

private:
    TWindowSpec spec_;
    std::string caption_;
    std::vector<TRect> presented_;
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
    std::unique_ptr<TNativeWindow> OpenWindow(const TWindowSpec& spec) override;
    std::optional<TBackendEvent> PollEvent() override;
    // Throws std::logic_error when asked to wait with nothing queued and no timeout: the loop
    // would wait for ever.
    std::optional<TBackendEvent> WaitEvent(std::optional<std::uint64_t> timeoutMs) override;

    // Moves the virtual clock; the loop delivers what fell due when it next runs.
    void SetMilliseconds(std::uint64_t now) { now_ = now; }
    // The UTC time of day at this moment of the virtual clock; it runs on with the clock.
    void SetTimeOfDay(int hour, int minute, int second, int milliseconds);
    void Post(const TBackendEvent& event) { queue_.push_back(event); }

    const std::string& Title() const { return title_; }
    const TIconImage& Icon() const { return icon_; }
    int WindowsOpened() const { return windowsOpened_; }
    // How long the loop asked to sleep each time it waited, in order.
    const std::vector<std::uint64_t>& Waits() const { return waits_; }

private:
    std::uint64_t now_ = 0;
    std::int64_t timeOfDayOffset_ = 0;
    std::string title_;
    TIconImage icon_;
    std::deque<TBackendEvent> queue_;
    int windowsOpened_ = 0;
    std::vector<std::uint64_t> waits_;
};
