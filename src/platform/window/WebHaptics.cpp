/*
 * Forwards each haptic cue, as its enum number, to the page's whittleHaptic hook, and does nothing
 * when the page defines none.
 */
#include "platform/window/WebHaptics.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>

#include "platform/services/Haptics.h"

namespace whittle {

WebHaptics::WebHaptics() {
    Haptics::SetPlayer([](HapticPattern pattern) {
        MAIN_THREAD_EM_ASM(
            {
                if (Module.whittleHaptic) Module.whittleHaptic($0);
            },
            static_cast<int>(pattern));
    });
}

WebHaptics::~WebHaptics() { Haptics::SetPlayer({}); }

}  // namespace whittle
#endif
