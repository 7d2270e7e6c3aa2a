#pragma once
// The one place that names the coroutine header, so the engine also builds with libc++'s
// experimental coroutines (the web build).
#if __has_include(<coroutine>)
#include <coroutine>
namespace whittle::co {
using std::coroutine_handle;
using std::suspend_always;
using std::suspend_never;
}  // namespace whittle::co
#else
#include <experimental/coroutine>
namespace whittle::co {
using std::experimental::coroutine_handle;
using std::experimental::suspend_always;
using std::experimental::suspend_never;
}  // namespace whittle::co
#endif
