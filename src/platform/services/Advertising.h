#pragma once
#include <functional>
#include <string>
#include <vector>

namespace whittle {

// The local advertising SDK: takes the key, initialises, tells who asked.
// The key is a build setting: it is kept here and never logged, printed or written.
class Advertising {
public:
    // Called in the order registered, inside Initialize; at once when already initialised.
    static void RegisterInitializedCallback(std::function<void()> callback);
    static void SetKey(std::string key);
    // Marks the SDK initialised and calls the callbacks; a second call does nothing.
    static void Initialize();

    static bool initialized();
    static bool hasKey();
    // What happened, in order ("SetKey", "Initialize"); never the key itself.
    static const std::vector<std::string>& events();

    static void Reset();
};

}  // namespace whittle
