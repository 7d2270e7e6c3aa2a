#include "platform/settings/StorageSync.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace whittle {

void StorageSync::AfterWrite() {
#ifdef __EMSCRIPTEN__
    // Writes on a worker thread still sync the page's file system, which lives on the main thread.
    MAIN_THREAD_EM_ASM({
        if (Module.whittlePersist) Module.whittlePersist();
    });
#endif
}

}  // namespace whittle
