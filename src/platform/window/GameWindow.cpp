#include "platform/window/GameWindow.h"

#include <SDL.h>

#include <cstdlib>

#include "platform/core/Input.h"
#include "platform/core/Screen.h"
#ifdef __EMSCRIPTEN__
#include <emscripten.h>

#include "platform/window/WebCanvas.h"
#endif

namespace whittle {

struct GameWindow::Platform {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    bool videoStarted = false;
    SDL_FingerID finger = 0;
    bool fingerDown = false;

    ~Platform() {
        if (context) SDL_GL_DeleteContext(context);
        if (window) SDL_DestroyWindow(window);
        if (videoStarted) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    // Mouse points are the window's, which a high-density display outnumbers with drawable pixels.
    vec2 FromWindow(int x, int y) const {
        int w = 0, h = 0;
        SDL_GetWindowSize(window, &w, &h);
        if (w <= 0 || h <= 0) return vec2(0);
        return FromTouch(static_cast<float>(x) / w, static_cast<float>(y) / h);
    }
    // A point of the window from 0 to 1 lands in Screen's pixels, where the interface lays
    // itself out and the picture is drawn: the drawable's on the desktop, the canvas's drawing
    // buffer in a page (which WebCanvas sizes, while SDL keeps the size the window opened with).
    static vec2 FromTouch(float x, float y) {
        return vec2(x * Screen::width(), (1 - y) * Screen::height());  // origin bottom left
    }

    // The press ends without a release: nothing that waits for a lift acts on it.
    void CancelPress() {
        fingerDown = false;
        Input::Queue({PointerAction::Cancel, Input::position()});
    }

    void Mouse(const SDL_Event& e) {
        // Touch screens also send mouse events for the same finger; the finger events count.
        if (e.type == SDL_MOUSEMOTION) {
            if (e.motion.which != SDL_TOUCH_MOUSEID)
                Input::Queue({PointerAction::Move, FromWindow(e.motion.x, e.motion.y)});
            return;
        }
        if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return;
        PointerAction action = e.type == SDL_MOUSEBUTTONDOWN ? PointerAction::Down : PointerAction::Up;
        Input::Queue({action, FromWindow(e.button.x, e.button.y)});
    }

    void Window(const SDL_WindowEvent& e) {
        switch (e.event) {
            case SDL_WINDOWEVENT_FOCUS_LOST:
            case SDL_WINDOWEVENT_HIDDEN:
            case SDL_WINDOWEVENT_MINIMIZED: CancelPress(); break;
#ifndef __EMSCRIPTEN__  // a page's canvas is sized by WebCanvas, not by SDL
            case SDL_WINDOWEVENT_SIZE_CHANGED: FollowDrawableSize(); break;
#endif
            default: break;
        }
    }

    void FollowDrawableSize() const {
        int w = 0, h = 0;
        SDL_GL_GetDrawableSize(window, &w, &h);
        if (w > 0 && h > 0) Screen::SetSize(w, h);
    }

    // The first finger down is the pointer until it lifts; other fingers are ignored.
    void Finger(const SDL_Event& e) {
        const SDL_TouchFingerEvent& f = e.tfinger;
        if (e.type == SDL_FINGERDOWN && !fingerDown) {
            fingerDown = true;
            finger = f.fingerId;
            Input::Queue({PointerAction::Down, FromTouch(f.x, f.y)});
        } else if (fingerDown && f.fingerId == finger) {
            if (e.type == SDL_FINGERMOTION) Input::Queue({PointerAction::Move, FromTouch(f.x, f.y)});
            if (e.type == SDL_FINGERUP) {
                fingerDown = false;
                Input::Queue({PointerAction::Up, FromTouch(f.x, f.y)});
            }
        }
    }
};

namespace {
#ifdef __EMSCRIPTEN__
bool HasDisplay() { return true; }
// WebGL2 is OpenGL ES 3.0; the page's canvas follows the page, not the game.
void AskForContext() {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
}
constexpr Uint32 kWindowFlags = SDL_WINDOW_OPENGL;
#else
bool HasDisplay() { return std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY"); }
void AskForContext() {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
}
constexpr Uint32 kWindowFlags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE;
#endif
}  // namespace

std::unique_ptr<GameWindow> GameWindow::Open(const std::string& title, int width, int height, std::string& problem) {
    const char* noDisplay = "there is no display to open the window on; run with --headless";
    if (!HasDisplay()) {
        problem = noDisplay;
        return nullptr;
    }
    auto w = std::make_unique<GameWindow>(Key{});
    w->platform_ = std::make_unique<Platform>();
    Platform& p = *w->platform_;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        problem = std::string(noDisplay) + " (" + SDL_GetError() + ")";
        return nullptr;
    }
    p.videoStarted = true;
    AskForContext();
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    p.window =
        SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, kWindowFlags);
    if (!p.window) {
        problem = std::string("cannot open the window: ") + SDL_GetError();
        return nullptr;
    }
    p.context = SDL_GL_CreateContext(p.window);
    if (!p.context) {
        problem = std::string("cannot create an OpenGL 3.3 core context: ") + SDL_GetError();
        return nullptr;
    }
    SDL_GL_SetSwapInterval(1);
#ifdef __EMSCRIPTEN__
    if (!WebCanvas::Fit()) Screen::SetSize(width, height);
#else
    Screen::SetSize(width, height);
    p.FollowDrawableSize();
#endif
    return w;
}

GameWindow::GameWindow(Key) {}
GameWindow::~GameWindow() = default;

bool GameWindow::PollEvents() {
    Platform& p = *platform_;
    SDL_Event e;
    bool open = true;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT: open = false; break;
            case SDL_KEYDOWN:
                if (e.key.keysym.sym == SDLK_ESCAPE) open = false;
                break;
            case SDL_WINDOWEVENT: p.Window(e.window); break;
            case SDL_MOUSEMOTION:
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP: p.Mouse(e); break;
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP: p.Finger(e); break;
            default: break;
        }
    }
    return open;
}

void GameWindow::CancelPress() { platform_->CancelPress(); }

void GameWindow::Present() { SDL_GL_SwapWindow(platform_->window); }

bool GameWindow::shown() const {
#ifdef __EMSCRIPTEN__
    return !MAIN_THREAD_EM_ASM_INT({ return document.hidden ? 1 : 0; });
#else
    return !(SDL_GetWindowFlags(platform_->window) & (SDL_WINDOW_HIDDEN | SDL_WINDOW_MINIMIZED));
#endif
}

void GameWindow::WaitForEvents(int milliseconds) const { SDL_WaitEventTimeout(nullptr, milliseconds); }

double GameWindow::Seconds() const {
    return static_cast<double>(SDL_GetPerformanceCounter()) / static_cast<double>(SDL_GetPerformanceFrequency());
}

}  // namespace whittle
