#pragma once
#include <filesystem>
#include <vector>

#include "platform/scene/TimedPointerEvent.h"

namespace whittle {

// A recorded pointer: events applied at the first frame whose game time reaches their time.
class InputScript {
public:
    using Entry = TimedPointerEvent;

    // Throws std::runtime_error naming the file and, where it can, the place.
    static InputScript Load(const std::filesystem::path& file);
    // Queues every event whose time has come.
    void Feed(double gameTime);

    std::vector<Entry> entries;

private:
    size_t next_ = 0;
};

}  // namespace whittle
