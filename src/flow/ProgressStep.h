#pragma once

namespace whittle {

// The level's stations in the order the progress bar shows them; each level part marks its own.
enum class ProgressStep : int {
    Lathe = 0,
    Knife = 1,
    Slicing = 2,
    Table = 3,
    Finishing = 4,
};

inline constexpr int kProgressStepCount = 5;

}  // namespace whittle
