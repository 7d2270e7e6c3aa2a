/*
 * Collects a session's pointer events in memory and writes them out as one JSON array at the end.
 * Open checks and remembers the path, Take adds the queued events frame by frame, and Save writes
 * the lot, so a session that never reaches Save leaves no script.
 */
#include "InputRecorder.h"

#include <fstream>

#include <nlohmann/json.hpp>

namespace whittle {
namespace {
const char* ActionName(PointerAction action) {
    switch (action) {
        case PointerAction::Down: return "down";
        case PointerAction::Up: return "up";
        default: return "move";
    }
}
}  // namespace

bool InputRecorder::Open(const std::filesystem::path& file, std::string& problem) {
    namespace fs = std::filesystem;
    std::error_code error;
    // A bare name such as run.json has an empty parent path, which stands for the current folder.
    const fs::path folder = file.parent_path().empty() ? fs::path(".") : file.parent_path();
    if (fs::is_directory(file, error)) problem = "--record: " + file.string() + " is a folder, not a file";
    else if (!fs::is_directory(folder, error))
        problem = "--record: there is no folder " + folder.string() + " for " + file.string();
    // The text doubles as the result, so the caller must pass in an empty string.
    if (!problem.empty()) return false;
    file_ = file;
    return true;
}

void InputRecorder::Take(double time) {
    // Events of one frame share its time and stay in queue order.
    for (const PointerEvent& e : Input::queued()) events_.push_back({time, e});
}

bool InputRecorder::Save(std::string& problem) const {
    // One event a line, as the scripts in tests/fixtures are written.
    std::string text = "[";
    for (size_t i = 0; i < events_.size(); ++i) {
        const TimedPointerEvent& e = events_[i];
        // The action's name is the key of the position, as in "down": [x, y] beside "t".
        nlohmann::json line = {{"t", e.time}, {ActionName(e.event.action), {e.event.position.x, e.event.position.y}}};
        text += (i ? ",\n " : "\n ") + line.dump();
    }
    text += "\n]\n";
    // Written aside and renamed, so a session cut short never leaves half a script.
    std::filesystem::path aside = file_;
    // The suffix keeps the temporary file in the target's own folder, so the rename does not cross
    // file systems.
    aside += ".part";
    {
        std::ofstream out(aside, std::ios::binary | std::ios::trunc);
        out << text;
        if (!out) {
            problem = "--record: cannot write " + aside.string();
            return false;
        }
    }
    std::error_code error;
    std::filesystem::rename(aside, file_, error);
    if (error) problem = "--record: cannot write " + file_.string() + ": " + error.message();
    return !error;
}

}  // namespace whittle
