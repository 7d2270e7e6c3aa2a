#include <emscripten.h>

#include <cstdio>
#include <memory>
#include <stdexcept>
#include <string_view>

#include "CommandLine.h"
#include "WebGame.h"
#include "flow/Manager.h"
#include "platform/core/Object.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasLayout.h"

namespace {
std::unique_ptr<whittle::WebGame>& Game() {
    static std::unique_ptr<whittle::WebGame> game;
    return game;
}

void Frame(void*) { Game()->Frame(); }

bool HasFlag(int argc, char** argv, std::string_view flag) {
    for (int i = 1; i < argc; ++i)
        if (argv[i] == flag) return true;
    return false;
}
}  // namespace

// Read by the page's tests to follow the game.
extern "C" EMSCRIPTEN_KEEPALIVE double whittle_game_time() { return whittle::Time::time(); }
extern "C" EMSCRIPTEN_KEEPALIVE long whittle_frame_count() { return whittle::Time::frameCount(); }
extern "C" EMSCRIPTEN_KEEPALIVE int whittle_timed_steps() { return static_cast<int>(Game()->stepMilliseconds().size()); }
extern "C" EMSCRIPTEN_KEEPALIVE double whittle_timed_step(int i) { return Game()->stepMilliseconds().at(i); }

// The steps watched on a page opened with ?watch=1 (none otherwise), and of step i its game time,
// the knife's height, whether the pointer is held and its lift above the knife's press point
// (part 0 to 3); -1 past the end.
extern "C" EMSCRIPTEN_KEEPALIVE int whittle_watched_steps() {
    const whittle::StepWatch* watch = Game() ? Game()->watch() : nullptr;
    return watch ? static_cast<int>(watch->steps().size()) : 0;
}
extern "C" EMSCRIPTEN_KEEPALIVE double whittle_watched_step(int i, int part) {
    if (i < 0 || i >= whittle_watched_steps() || part < 0 || part > 3) return -1;
    const whittle::StepWatch::Step& step = Game()->watch()->steps()[static_cast<size_t>(i)];
    const double parts[] = {step.time, step.knife, step.held ? 1.0 : 0.0, step.lift};
    return parts[part];
}

// Where a button is drawn, for the page's tests: of the active button of that object name, its
// left, bottom, width or height (part 0 to 3) in the canvas's drawing-buffer pixels (origin
// bottom left); -1 when there is none.
extern "C" EMSCRIPTEN_KEEPALIVE float whittle_button_rect(const char* name, int part) {
    if (!whittle::World::exists() || part < 0 || part > 3) return -1;
    for (whittle::Button* button : whittle::World::current().FindComponents<whittle::Button>()) {
        if (!button->isActiveAndEnabled() || button->object().name != name) continue;
        const whittle::ScreenRect r = whittle::CanvasLayout::RectOf(button->object());
        const float parts[] = {r.min.x, r.min.y, r.size().x, r.size().y};
        return parts[part];
    }
    return -1;
}

// The level part that plays, or -1 between levels.
extern "C" EMSCRIPTEN_KEEPALIVE int whittle_level_part() {
    return whittle::Manager::singleton.alive() ? whittle::Manager::singleton->activatedPart() : -1;
}

// The page's touchcancel, which the page keeps from SDL: the browser took the touch, and the
// press ends without a release.
extern "C" EMSCRIPTEN_KEEPALIVE void whittle_pointer_cancel() {
    if (Game()) Game()->CancelPress();
}

int main(int argc, char** argv) {
    whittle::CommandLine options;
    try {
        options = whittle::CommandLine::Parse(argc, argv);
    } catch (const std::invalid_argument& e) {
        std::fprintf(stderr, "whittle: %s\n", e.what());
        return 2;
    }
    Game() = std::make_unique<whittle::WebGame>(options, HasFlag(argc, argv, "--dt"));
    if (!Game()->Start()) return 2;
    // The browser owns the loop; main returns into it and the game lives on in Game().
    emscripten_set_main_loop_arg(Frame, nullptr, 0, false);
    return 0;
}
