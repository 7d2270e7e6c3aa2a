/*
 * Builds the message for a dead Ref from the target's demangled type name, logs it and aborts.
 */
#include "platform/core/Ref.h"

#include <cxxabi.h>

#include <cstdlib>

#include "platform/core/Log.h"

namespace whittle {

std::string ReadableTypeName(const char* mangledTypeName) {
    int status = 0;
    // The demangler allocates its result with malloc, so free must release it. When it fails, the
    // mangled name is used instead.
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(mangledTypeName, nullptr, nullptr, &status),
                                                     std::free);
    std::string name = status == 0 && demangled ? demangled.get() : mangledTypeName;
    const std::string ours = "whittle::";
    // Only a leading prefix goes; one inside template arguments stays.
    if (name.rfind(ours, 0) == 0) name.erase(0, ours.size());
    return name;
}

[[noreturn]] void FailDeadReference(const char* mangledTypeName, bool neverSet) {
    std::string type = ReadableTypeName(mangledTypeName);
    Log::Error(neverSet ? "a Ref<" + type + "> was used, but it was never set"
                        : "a Ref<" + type + "> was used after its " + type + " was destroyed");
    std::abort();
}

}  // namespace whittle
