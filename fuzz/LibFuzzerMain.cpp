// The libFuzzer entry of one target, chosen by WHITTLE_FUZZ_TARGET when it is built.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "FuzzTargets.h"
#include "platform/core/Log.h"

// Refusals are expected by the thousand; their log lines would only slow the fuzzer down.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    whittle::Log::SetSink([](const std::string&, const std::string&) {});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    whittle::fuzz::WHITTLE_FUZZ_TARGET(std::string_view(reinterpret_cast<const char*>(data), size));
    return 0;
}
