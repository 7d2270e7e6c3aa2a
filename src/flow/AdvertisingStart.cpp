/*
 * Registers the callback and sets the key before it initializes the SDK, so both are in place when
 * initialization begins.
 */
#include "flow/AdvertisingStart.h"

#include "platform/core/Log.h"
#include "platform/services/Advertising.h"
#include "whittle/AdKey.h"

namespace whittle {

void AdvertisingStart::Run() {
    Advertising::RegisterInitializedCallback([] { Log::Debug("Advertising SDK initialized; ads may be loaded now"); });
    Advertising::SetKey(kAdvertisingKey);
    Advertising::Initialize();
}

}  // namespace whittle
