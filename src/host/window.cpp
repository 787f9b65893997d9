/*
 * Owns SDL's start and end, the window, and the way from the display's painting to the screen. The
 * constructor throws nothing of its own when SDL fails but fills failure_, which the caller has to
 * look at before using the window. present() lets the display paint straight into the window's
 * surface if the pixel formats agree; otherwise it paints into standIn_ and copies the changed
 * rectangles across.
 */
#include "host/window.h"

#include "engine/display/display.h"

namespace host {

using namespace std::string_view_literals;

namespace {

constexpr auto ourFormat = SDL_PIXELFORMAT_XRGB8888;

// The order matters: the driver hint must be set before SDL_Init, while the acceleration hint
// needs the chosen driver's name and must come before the window's surface is made.
bool startVideo() {
    // Left to itself, SDL settles for a driver that shows nothing.
    if (SDL_GetPlatform() == "Linux"sv)
        SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland,kmsdrm" : "x11,kmsdrm");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    if (SDL_Init(SDL_INIT_VIDEO) != 0)
        return false;

    // X takes our pixels as they are, at a fifth of the cost of going through OpenGL. Other drivers have no other way.
    if (SDL_GetCurrentVideoDriver() == "x11"sv)
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SDL_StopTextInput();
    // The result is ignored, because the window works without a sensor.
    SDL_InitSubSystem(SDL_INIT_SENSOR);
    return true;
}

// SDL gives the pitch in bytes and the engine counts pixels: 5120 bytes of four-byte pixels are a
// stride of 1280.
engine::Surface surfaceOf(const SDL_Surface& surface) {
    return {static_cast<engine::Pixel*>(surface.pixels),
            {surface.w, surface.h},
            surface.pitch / static_cast<int>(sizeof(engine::Pixel))};
}

} // namespace

Window::Window(const std::string& title, engine::PixelSize size, bool fullscreen) {
    if (!startVideo()) {
        failure_ = fmt::format("there is no display to open a window on ({})", SDL_GetError());
        return;
    }
    // Where no window manager runs, nobody else would enlarge it.
    if (SDL_Rect screen; fullscreen && SDL_GetDisplayBounds(0, &screen) == 0)
        size = {screen.w, screen.h};
    const Uint32 flags = SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | (fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    window_.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width,
                                   size.height, flags));
    // Asking for the surface now brings out a window that cannot be drawn on while there is still
    // a failure to report.
    if (!window_ || !SDL_GetWindowSurface(window_.get()))
        failure_ = fmt::format("cannot open a window ({})", SDL_GetError());
}

// Left to themselves, the members would be freed after this body, when SDL_Quit has already run.
Window::~Window() {
    standIn_.reset();
    window_.reset();
    SDL_Quit();
}

engine::PixelSize Window::size() const {
    engine::PixelSize size;
    SDL_GetWindowSize(window_.get(), &size.width, &size.height);
    return size;
}

bool Window::show(engine::Display& display) {
    SDL_ShowWindow(window_.get());
    return present(display);
}

bool Window::present(engine::Display& display) {
    if (SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_MINIMIZED)
        return false;
    // Fetched anew for every frame, since resizing the window invalidates the earlier surface.
    SDL_Surface* screen = SDL_GetWindowSurface(window_.get());
    SDL_Surface* canvas = screen ? canvasFor(screen) : nullptr;
    if (!canvas)
        return false;

    std::vector<SDL_Rect> changed;
    for (const auto& rect : display.paint(surfaceOf(*canvas)).changed)
        changed.push_back({rect.left, rect.top, rect.width(), rect.height()});
    // SDL_LowerBlit does no clipping, so the rectangles must lie within both surfaces. These have
    // the same size, and one rectangle serves as source and target.
    if (canvas != screen)
        for (SDL_Rect rect : changed)
            SDL_LowerBlit(canvas, &rect, screen, &rect);
    if (!changed.empty())
        SDL_UpdateWindowSurfaceRects(window_.get(), changed.data(), static_cast<int>(changed.size()));
    return !changed.empty();
}

SDL_Surface* Window::canvasFor(SDL_Surface* screen) {
    if (screen->format->format == ourFormat)
        return screen;
    if (!standIn_ || standIn_->w != screen->w || standIn_->h != screen->h)
        standIn_.reset(SDL_CreateRGBSurfaceWithFormat(0, screen->w, screen->h, 32, ourFormat));
    return standIn_.get();
}

void Window::keepAwake(bool awake) {
    awake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
}

} // namespace host
