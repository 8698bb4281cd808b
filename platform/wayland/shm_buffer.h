#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>

#include "../form.h"
#include "../graphics/pixel_buffer.h"

struct wl_buffer;
struct wl_shm;

// One window-sized block of shared memory that the compositor reads as a wl_buffer of
// 0x00RRGGBB words (the form's own layout), and what of the form it does not yet show.
class TShmBuffer {
public:
    // Throws std::runtime_error when the memory cannot be had. released is called when the
    // compositor is done reading the buffer.
    TShmBuffer(wl_shm* shm, int width, int height, std::function<void()> released);
    ~TShmBuffer();
    TShmBuffer(const TShmBuffer&) = delete;
    TShmBuffer& operator=(const TShmBuffer&) = delete;

    wl_buffer* Buffer() const { return buffer_; }
    TPixelBuffer& Image() { return image_; }
    // From attach until the compositor releases it, the buffer is read and must not be written.
    bool Busy() const { return busy_; }
    void SetBusy() { busy_ = true; }
    // Rectangles of the form, in form pixels, that changed since this buffer last held them.
    TRegion Stale;

private:
    wl_buffer* buffer_ = nullptr;
    void* memory_ = nullptr;
    std::size_t size_ = 0;
    TPixelBuffer image_;
    bool busy_ = false;
    std::function<void()> released_;
};
