/*
 * Gets the pixel memory of one buffer and shares it with the compositor. The constructor makes an
 * anonymous memory file, maps it for drawing and wraps the same file in a wl_buffer, so pixels
 * written through the image need no copying to be shown. The release event later clears the busy
 * mark and calls the owner's callback.
 */
#include "shm_buffer.h"

#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <string>
#include <utility>

#include <sys/mman.h>
#include <unistd.h>
#include <wayland-client.h>

namespace {

std::runtime_error MemoryError(const char* what) {
    return std::runtime_error(std::string("cannot ") + what +
                              " for the window's pixels: " + std::strerror(errno));
}

} // namespace

// Four bytes a pixel: 640 x 480 takes 1,228,800 bytes. The cast comes first so that the product is
// worked out in size_t, not int.
TShmBuffer::TShmBuffer(wl_shm* shm, int width, int height, std::function<void()> released)
    : size_(static_cast<std::size_t>(width) * height * 4), released_(std::move(released)) {
    const int file = memfd_create("crumlet-32-window", MFD_CLOEXEC);
    if (file < 0) {
        throw MemoryError("make shared memory");
    }
    if (ftruncate(file, static_cast<off_t>(size_)) != 0) {
        close(file);
        throw MemoryError("size shared memory");
    }
    memory_ = mmap(nullptr, size_, PROT_READ | PROT_WRITE, MAP_SHARED, file, 0);
    if (memory_ == MAP_FAILED) {
        memory_ = nullptr;
        close(file);
        throw MemoryError("map shared memory");
    }
    wl_shm_pool* pool = wl_shm_create_pool(shm, file, static_cast<std::int32_t>(size_));
    buffer_ = wl_shm_pool_create_buffer(pool, 0, width, height, width * 4, WL_SHM_FORMAT_XRGB8888);
    // The wl_buffer keeps the pool's memory alive and the mapping outlasts its descriptor, so
    // neither handle is needed any longer.
    wl_shm_pool_destroy(pool);
    close(file);
    static const wl_buffer_listener listener = [] {
        wl_buffer_listener listener{};
        listener.release = [](void* data, wl_buffer*) {
            auto& self = *static_cast<TShmBuffer*>(data);
            self.busy_ = false;
            self.released_();
        };
        return listener;
    }();
    // The listener holds this object's address, so the object must not move while the wl_buffer
    // exists.
    wl_buffer_add_listener(buffer_, &listener, this);
    image_.Borrow(static_cast<std::uint32_t*>(memory_), width, height);
}

TShmBuffer::~TShmBuffer() {
    wl_buffer_destroy(buffer_);
    munmap(memory_, size_);
}
