#pragma once

namespace whittle {

// Process-wide state that outlives a world (the clock, the pointer, the settings, the services'
// logs). Each owner registers, from its own source, how to put its state back as a fresh process
// has it, so a test starts clean with one call however many owners there are. The resets run in
// no fixed order: each touches its own state only.
class StaticState {
public:
    using Reset = void (*)();

    // For a namespace-scope initialiser in the owner's source; always true.
    static bool Register(Reset reset);
    static void ResetAll();
    static int count();
};

}  // namespace whittle
