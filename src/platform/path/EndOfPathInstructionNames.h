#pragma once
#include <utility>

#include "platform/path/EndOfPathInstruction.h"
#include "platform/scene/FieldCodec.h"

namespace whittle {

// Scene files name the end-of-path rules as the code does.
template <>
struct EnumNames<EndOfPathInstruction> {
    static constexpr std::pair<EndOfPathInstruction, const char*> list[] = {{EndOfPathInstruction::Loop, "Loop"},
                                                                            {EndOfPathInstruction::Reverse, "Reverse"},
                                                                            {EndOfPathInstruction::Stop, "Stop"}};
};

}  // namespace whittle
