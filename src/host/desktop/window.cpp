/*
 * Opens the game's window together with an SDL renderer and measures both. The constructor tries
 * an accelerated renderer first and starts again with the software one if that fails or turns out
 * to be OpenGL emulated on the processor. The window stays hidden until this is settled, so a
 * discarded first attempt is never seen.
 */
#include "host/desktop/window.hpp"

#include <SDL_image.h>

#include <string_view>

namespace dunmarrow {

namespace {

constexpr SDL_Point kFirstSize{1280, 720};
constexpr SDL_Point kSmallestSize{480, 320};
// Displays running at 59.94 Hz may report 59, and these are to be synchronised as well.
constexpr int kSlowestSyncedRefresh = 59;

// Without a display SDL quietly falls back to a driver that shows nothing.
bool hasDisplay() {
    // Needs a running video system, since the driver's name is null without one; the constructor
    // checks that first.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    // A driver chosen through the hint is accepted even if it shows nothing.
    return SDL_GetHint(SDL_HINT_VIDEODRIVER) || (driver != "offscreen" && driver != "dummy");
}

Uint32 syncFlag() {
    SDL_DisplayMode mode{};
    SDL_GetDesktopDisplayMode(0, &mode);
    // On a slower display, waiting for its refresh would hold the game back: at 30 Hz it would get
    // 30 frames a second. A failed query leaves the rate at 0 and so also means no synchronising.
    return mode.refresh_rate >= kSlowestSyncedRefresh ? SDL_RENDERER_PRESENTVSYNC : 0;
}

} // namespace

Window::Window(const std::filesystem::path& icon) {
    if (!video_.running() || !hasDisplay()) throw std::runtime_error("cannot open a window: there is no display");

    const bool chosenByPlayer = SDL_GetHint(SDL_HINT_RENDER_DRIVER) != nullptr;
    // A render driver that the player chose is kept even when it is emulated.
    if (!open(SDL_RENDERER_ACCELERATED | syncFlag()) || (cardIsEmulated() && !chosenByPlayer)) {
        // Keeps SDL from showing the software picture through an accelerated renderer, which could
        // be the emulated one just given up.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        if (!open(SDL_RENDERER_SOFTWARE)) throw SdlError("cannot open a window");
    }
    SDL_SetWindowMinimumSize(window_.get(), kSmallestSize.x, kSmallestSize.y);
    if (const SdlSurface picture{IMG_Load(icon.c_str())}) SDL_SetWindowIcon(window_.get(), picture.get());
    SDL_ShowWindow(window_.get());
}

bool Window::open(Uint32 rendererFlags) {
    // The starting values remain if the query fails. On a desktop with 1024 by 740 usable, the
    // window opens at 1024 by 720.
    SDL_Rect desktop{0, 0, kFirstSize.x, kFirstSize.y};
    SDL_GetDisplayUsableBounds(0, &desktop);
    // The renderer belongs to the old window and must go before it.
    renderer_.reset();
    window_.reset(SDL_CreateWindow("Dunmarrow", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   std::min(kFirstSize.x, desktop.w), std::min(kFirstSize.y, desktop.h),
                                   SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN));
    if (window_) renderer_.reset(SDL_CreateRenderer(window_.get(), -1, rendererFlags));
    return renderer_ != nullptr;
}

// OpenGL on the processor works, but our own software drawing does far less work for the same picture.
bool Window::cardIsEmulated() const {
    constexpr unsigned glRenderer = 0x1F01;
    // A renderer that does not use OpenGL has no current context and counts as real.
    if (!SDL_GL_GetCurrentContext()) return false;
    const auto glGetString = reinterpret_cast<const char* (*)(unsigned)>(SDL_GL_GetProcAddress("glGetString"));
    const char* name = glGetString ? glGetString(glRenderer) : nullptr;
    return name && (SDL_strstr(name, "llvmpipe") || SDL_strstr(name, "softpipe"));
}

Size Window::size() const {
    int w = 0;
    int h = 0;
    SDL_GetWindowSize(window_.get(), &w, &h);
    return {static_cast<double>(w), static_cast<double>(h)};
}

double Window::pixelsPerUnit() const {
    int pixels = 0;
    SDL_GetRendererOutputSize(renderer_.get(), &pixels, nullptr);
    // On a high-density display, 2560 pixels across a window of 1280 units give 2.
    return pixels / size().w;
}

} // namespace dunmarrow
