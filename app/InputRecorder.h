#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include "platform/scene/TimedPointerEvent.h"

namespace whittle {

// Records the pointer of a window session as an input script (`--record FILE`): every event with
// the time of the frame that applies it, so `--input FILE` plays the session again frame for frame.
class InputRecorder {
public:
    // Checks the place of the file before the session starts (nothing is written yet).
    bool Open(const std::filesystem::path& file, std::string& problem);
    bool open() const { return !file_.empty(); }
    // Before the frame at `time` applies them: the events the window queued since the last frame.
    void Take(double time);
    // Writes the script; a problem when it cannot.
    bool Save(std::string& problem) const;

    const std::vector<TimedPointerEvent>& events() const { return events_; }

private:
    std::filesystem::path file_;
    std::vector<TimedPointerEvent> events_;
};

}  // namespace whittle
