#pragma once

namespace whittle {

// Brings the advertising SDK up with the build's key; its callback writes one log line.
class AdvertisingStart {
public:
    static void Run();
};

}  // namespace whittle
