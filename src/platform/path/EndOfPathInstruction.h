#pragma once

namespace whittle {

// What a path parameter beyond 0..1 means: wrap round, come back, or stay at the end.
enum class EndOfPathInstruction { Loop = 0, Reverse = 1, Stop = 2 };

}  // namespace whittle
