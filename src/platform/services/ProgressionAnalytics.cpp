/*
 * Records progression events twice: as a JSON line on disk and in a bounded list in memory. Both
 * Event overloads stamp the game time and pass through Send, which formats, appends, logs a
 * failure and then stores the event. The list and the initialized flag share one static object,
 * which Reset replaces; the file is left alone.
 */
#include "platform/services/ProgressionAnalytics.h"

#include "platform/core/Log.h"
#include "platform/core/Paths.h"
#include "platform/core/StaticState.h"
#include "platform/core/Time.h"
#include "platform/services/internal/JsonLines.h"
#include "platform/services/RecentEvents.h"

namespace whittle {
namespace {
struct Progression {
    bool initialized = false;
    RecentEvents<ProgressionEvent> events;
};

// Built on the first call, so it does not depend on the order in which static objects are
// initialised.
Progression& progression() {
    static Progression p;
    return p;
}

void Send(ProgressionEvent event) {
    const auto file = Paths::dataDir() / "analytics" / "progression.jsonl";
    std::string reason = JsonLines::Append(file, ProgressionAnalytics::Line(event));
    if (!reason.empty())
        Log::Warning("ProgressionAnalytics: could not append to " + file.string() + ": " + reason +
                     "; the event is kept in memory only");
    // Moved last because Line still reads the event above; a failed append does not stop this
    // step.
    progression().events.Add(std::move(event));
}
}  // namespace

void ProgressionAnalytics::Initialize() { progression().initialized = true; }

void ProgressionAnalytics::Event(Status status, const std::string& text) {
    Send({Time::time(), status, text, std::nullopt});
}

void ProgressionAnalytics::Event(Status status, const std::string& text, int score) {
    Send({Time::time(), status, text, score});
}

bool ProgressionAnalytics::initialized() { return progression().initialized; }
const std::deque<ProgressionEvent>& ProgressionAnalytics::events() { return progression().events.all(); }

const char* ProgressionAnalytics::StatusName(Status status) { return status == Status::Start ? "Start" : "Complete"; }

std::string ProgressionAnalytics::Line(const ProgressionEvent& event) {
    nlohmann::ordered_json line;
    line["time"] = event.time;
    line["status"] = StatusName(event.status);
    line["text"] = event.text;
    // Tests presence, not value: a score of 0 is written, a missing one leaves the key out.
    if (event.score) line["score"] = *event.score;
    return JsonLines::Format(line);
}

void ProgressionAnalytics::Reset() { progression() = Progression{}; }

namespace {
[[maybe_unused]] const bool progressionResets = StaticState::Register(&ProgressionAnalytics::Reset);
}  // namespace

}  // namespace whittle
