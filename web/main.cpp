#include <emscripten.h>

#include <cstdio>
#include <memory>
#include <stdexcept>
#include <string_view>

#include "CommandLine.h"
#include "WebGame.h"
#include "platform/core/Time.h"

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
