#include "platform/settings/StorageSync.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace whittle {

void StorageSync::AfterWrite() {
#ifdef __EMSCRIPTEN__
    EM_ASM({ if (Module.whittlePersist) Module.whittlePersist(); });
#endif
}

}  // namespace whittle
