#pragma once

namespace whittle {

// How long a native allocation lives. The game uses one lifetime: until it is disposed (or its
// last handle goes), however many frames that takes.
enum class Allocator { Persistent };

}  // namespace whittle
