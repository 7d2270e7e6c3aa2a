/*
 * Records game and level events as JSON lines on disk and in a bounded list in memory, and
 * supplies the texts and visibility flag for a debug panel. The public calls fill an event and
 * hand it to Send, which stamps the time, appends the line, logs a failure and stores the event
 * either way. The event name then decides which fields Line and ShortText include. List and flag
 * live in one static object.
 */
#include "platform/services/PublisherAnalytics.h"

#include <cstdio>

#include "platform/core/Log.h"
#include "platform/core/Paths.h"
#include "platform/core/StaticState.h"
#include "platform/core/Time.h"
#include "platform/services/internal/JsonLines.h"
#include "platform/services/RecentEvents.h"

namespace whittle {
namespace {
struct Publisher {
    RecentEvents<PublisherEvent> events;
    bool debugPanelVisible = true;
};

Publisher& publisher() {
    static Publisher p;
    return p;
}

// Takes the event by value and sets its time here, so callers leave that field at 0 and the file
// and the list carry the same stamp.
void Send(PublisherEvent event) {
    event.time = Time::time();
    const auto file = Paths::dataDir() / "analytics" / "publisher.jsonl";
    std::string reason = JsonLines::Append(file, PublisherAnalytics::Line(event));
    if (!reason.empty())
        Log::Warning("PublisherAnalytics: could not append to " + file.string() + ": " + reason +
                     "; the event is kept in memory only");
    publisher().events.Add(std::move(event));
}

// Fills what both level events share. The reward stays empty, so only LevelComplete sets it
// afterwards.
PublisherEvent LevelEvent(const char* name, int level, int attempt, std::optional<int> score,
                          std::string levelCollection1, std::string levelCollection2, std::string missionType,
                          std::string missionName, std::string extra) {
    PublisherEvent event;
    event.event = name;
    event.level = level;
    event.attempt = attempt;
    event.score = score;
    event.levelCollection1 = std::move(levelCollection1);
    event.levelCollection2 = std::move(levelCollection2);
    event.missionType = std::move(missionType);
    event.missionName = std::move(missionName);
    event.extra = std::move(extra);
    return event;
}
}  // namespace

void PublisherAnalytics::GameStart() {
    PublisherEvent event;
    event.event = "game_start";
    Send(std::move(event));
}

void PublisherAnalytics::LevelStart(int level, int attempt, std::optional<int> score, std::string levelCollection1,
                                    std::string levelCollection2, std::string missionType, std::string missionName,
                                    std::string extra) {
    Send(LevelEvent("level_start", level, attempt, score, std::move(levelCollection1), std::move(levelCollection2),
                    std::move(missionType), std::move(missionName), std::move(extra)));
}

void PublisherAnalytics::LevelComplete(int level, int attempt, std::optional<int> score, std::string levelCollection1,
                                       std::string levelCollection2, std::string missionType, std::string missionName,
                                       std::string extra, std::string reward) {
    PublisherEvent event =
        LevelEvent("level_complete", level, attempt, score, std::move(levelCollection1), std::move(levelCollection2),
                   std::move(missionType), std::move(missionName), std::move(extra));
    event.reward = std::move(reward);
    Send(std::move(event));
}

// Refers to the live list, which changes with later sends and Reset; past RecentEvents::kKept
// (256) events the oldest drops out.
const std::deque<PublisherEvent>& PublisherAnalytics::events() { return publisher().events.all(); }

// Keys appear in the order they are assigned here, since ordered_json keeps insertion order.
std::string PublisherAnalytics::Line(const PublisherEvent& event) {
    nlohmann::ordered_json line;
    line["time"] = event.time;
    line["event"] = event.event;
    // A game_start line ends after two keys, such as {"time": 0.5, "event": "game_start"}.
    if (event.event == "game_start") return JsonLines::Format(line);
    line["level"] = event.level;
    line["attempt"] = event.attempt;
    // A missing score is written as null, so the key is present in each level line. Both branches
    // are wrapped to give the conditional one type.
    line["score"] = event.score ? nlohmann::ordered_json(*event.score) : nlohmann::ordered_json(nullptr);
    line["level_collection_1"] = event.levelCollection1;
    line["level_collection_2"] = event.levelCollection2;
    line["mission_type"] = event.missionType;
    line["mission_name"] = event.missionName;
    line["extra"] = event.extra;
    if (event.event == "level_complete") line["reward"] = event.reward;
    return JsonLines::Format(line);
}

bool PublisherAnalytics::debugPanelVisible() { return publisher().debugPanelVisible; }
// Changes only the flag; events go on being recorded while the panel is hidden.
void PublisherAnalytics::HideDebugPanel() { publisher().debugPanelVisible = false; }
void PublisherAnalytics::ShowDebugPanel() { publisher().debugPanelVisible = true; }

std::vector<std::string> PublisherAnalytics::lastEvents(std::size_t n) {
    const auto& events = publisher().events.all();
    // The sizes are unsigned, so the comparison keeps the subtraction from wrapping. With 7 events
    // and n = 5, first is 2 and indices 2 to 6 are returned; with 3 events, first is 0 and all
    // three are.
    std::size_t first = events.size() > n ? events.size() - n : 0;
    std::vector<std::string> texts;
    for (std::size_t i = first; i < events.size(); ++i) texts.push_back(ShortText(events[i]));
    return texts;
}

std::string PublisherAnalytics::ShortText(const PublisherEvent& event) {
    char time[32];
    std::snprintf(time, sizeof time, "%.2fs ", event.time);
    std::string text = time + event.event;
    if (event.event == "game_start") return text;
    text += " level " + std::to_string(event.level) + " attempt " + std::to_string(event.attempt);
    if (event.score) text += " score " + std::to_string(*event.score);
    if (!event.reward.empty()) text += " reward " + event.reward;
    return text;
}

// Replaces the whole state, which also empties the list; lines already in the file stay.
void PublisherAnalytics::Reset() { publisher() = Publisher{}; }

namespace {
[[maybe_unused]] const bool publisherResets = StaticState::Register(&PublisherAnalytics::Reset);
}  // namespace

}  // namespace whittle
