// SPDX-FileCopyrightText: 2026 Velmorin
// SPDX-License-Identifier: GPL-3.0-or-later
// Preloaded into a Qt program under X11: the first time the program puts a
// frame's pixels on a window, writes the CLOCK_MONOTONIC time in
// nanoseconds, as a line, to the file descriptor named by
// OHMTRAIL_PROBE_FD; with OHMTRAIL_PROBE_EXIT=1 the process then ends at
// once, so that a profiler run covers start-up alone. Qt's xcb backing store flushes through one of these
// calls; the real ones are looked up and called through.
#include <dlfcn.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstdint>
#include <cstdlib>
#include <ctime>

namespace {

std::atomic<bool> reported{false};

void ReportOnce() {
    if (reported.exchange(true)) return;
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    const char *fd = std::getenv("OHMTRAIL_PROBE_FD");
    if (!fd) return;
    char line[32];
    const int n = std::snprintf(line, sizeof line, "%lld\n",
                                static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec);
    if (write(std::atoi(fd), line, static_cast<size_t>(n)) < 0) std::perror("first_frame_probe");
}

void ReportOnceAndMaybeExit() {
    ReportOnce();
    const char *exit = std::getenv("OHMTRAIL_PROBE_EXIT");
    if (exit && exit[0] == '1') std::exit(0);
}

// The real function, from its own library: Qt's platform plugin is loaded
// with its libraries out of the global scope, where RTLD_NEXT cannot see.
template <class Fn>
Fn Real(const char *library, const char *name) {
    void *handle = dlopen(library, RTLD_LAZY);
    void *symbol = handle ? dlsym(handle, name) : nullptr;
    if (!symbol) {
        std::fprintf(stderr, "first_frame_probe: no %s in %s\n", name, library);
        std::abort();
    }
    return reinterpret_cast<Fn>(symbol);
}

}  // namespace

extern "C" {

// The xcb types as the ABI has them, so that no xcb headers are needed.
struct xcb_connection_t;
struct xcb_image_t;
struct xcb_void_cookie_t {
    unsigned int sequence;
};
using xcb_drawable_t = uint32_t;
using xcb_gcontext_t = uint32_t;

using ShmPutImage = xcb_void_cookie_t (*)(xcb_connection_t *, xcb_drawable_t, xcb_gcontext_t,
                                          uint16_t, uint16_t, uint16_t, uint16_t, uint16_t,
                                          uint16_t, int16_t, int16_t, uint8_t, uint8_t, uint8_t,
                                          uint32_t, uint32_t);

xcb_void_cookie_t xcb_shm_put_image(xcb_connection_t *c, xcb_drawable_t drawable,
                                    xcb_gcontext_t gc, uint16_t total_width,
                                    uint16_t total_height, uint16_t src_x, uint16_t src_y,
                                    uint16_t src_width, uint16_t src_height, int16_t dst_x,
                                    int16_t dst_y, uint8_t depth, uint8_t format,
                                    uint8_t send_event, uint32_t shmseg, uint32_t offset) {
    static const auto real = Real<ShmPutImage>("libxcb-shm.so.0", "xcb_shm_put_image");
    const xcb_void_cookie_t cookie =
        real(c, drawable, gc, total_width, total_height, src_x, src_y, src_width, src_height,
             dst_x, dst_y, depth, format, send_event, shmseg, offset);
    ReportOnceAndMaybeExit();
    return cookie;
}

using CopyArea = xcb_void_cookie_t (*)(xcb_connection_t *, xcb_drawable_t, xcb_drawable_t,
                                       xcb_gcontext_t, int16_t, int16_t, int16_t, int16_t,
                                       uint16_t, uint16_t);

xcb_void_cookie_t xcb_copy_area(xcb_connection_t *c, xcb_drawable_t src, xcb_drawable_t dst,
                                xcb_gcontext_t gc, int16_t src_x, int16_t src_y, int16_t dst_x,
                                int16_t dst_y, uint16_t width, uint16_t height) {
    static const auto real = Real<CopyArea>("libxcb.so.1", "xcb_copy_area");
    const xcb_void_cookie_t cookie = real(c, src, dst, gc, src_x, src_y, dst_x, dst_y, width, height);
    ReportOnceAndMaybeExit();
    return cookie;
}

// libxcb-image's put, used where shared memory is not available.
using ImagePut = xcb_void_cookie_t (*)(xcb_connection_t *, xcb_drawable_t, xcb_gcontext_t,
                                       xcb_image_t *, int16_t, int16_t, uint8_t);

xcb_void_cookie_t xcb_image_put(xcb_connection_t *c, xcb_drawable_t draw, xcb_gcontext_t gc,
                                xcb_image_t *image, int16_t x, int16_t y, uint8_t left_pad) {
    static const auto real = Real<ImagePut>("libxcb-image.so.0", "xcb_image_put");
    const xcb_void_cookie_t cookie = real(c, draw, gc, image, x, y, left_pad);
    ReportOnceAndMaybeExit();
    return cookie;
}

}  // extern "C"
