/*
 * Hands every cue's samples to the page at construction, then sends only cue numbers when sounds
 * are asked for.
 */
#include "platform/window/WebSound.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>

#include "platform/services/Sounds.h"
#include "platform/window/internal/SoundBank.h"

namespace whittle {

WebSound::WebSound() {
    const SoundBank bank;
    for (int cue = 0; cue < kSoundCueCount; ++cue) {
        const auto& samples = bank.sound(static_cast<SoundCue>(cue));
        // The pointer is a byte address, so shifting by 2 gives the float index. The slice copies
        // the samples, and the call finishes before returning, so the bank may die with the
        // constructor.
        MAIN_THREAD_EM_ASM(
            {
                if (Module.whittleSoundSamples)
                    Module.whittleSoundSamples($0, HEAPF32.slice($1 >> 2, ($1 >> 2) + $2), $3, $4);
            },
            cue, samples.data(), static_cast<int>(samples.size()), SoundBank::kRate,
            static_cast<int>(SoundBank::RetriggerGap(static_cast<SoundCue>(cue))));
    }
    Sounds::SetPlayer([](SoundCue cue) {
        MAIN_THREAD_EM_ASM(
            {
                if (Module.whittleSound) Module.whittleSound($0);
            },
            static_cast<int>(cue));
    });
}

WebSound::~WebSound() { Sounds::SetPlayer({}); }

}  // namespace whittle
#endif
