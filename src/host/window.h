// The window, and SDL's life with it. Private to this folder.
#pragma once

#include "engine/base/c_pointer.h"
#include "engine/paint/bitmap.h"

#include <SDL.h>

#include <string>

namespace engine {
class Display;
}

namespace host {

class Window {
public:
    /// Hidden until there is something to show.
    Window(const std::string& title, engine::PixelSize size, bool fullscreen);
    Window(const Window&) = delete;
    ~Window();

    /// Why there is no window; empty if there is one.
    const std::string& failure() const { return failure_; }
    engine::PixelSize size() const;

    /// Both tell whether anything was painted.
    bool show(engine::Display& display);
    /// Paints and presents what has changed.
    bool present(engine::Display& display);
    void keepAwake(bool awake);

private:
    SDL_Surface* canvasFor(SDL_Surface* screen);

    engine::CPointer<SDL_Window, SDL_DestroyWindow> window_;
    engine::CPointer<SDL_Surface, SDL_FreeSurface> standIn_; // For a screen whose pixels are not like ours.
    std::string failure_;
};

} // namespace host
