#pragma once
#include <deque>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace whittle {

// One publisher event as sent. `event` is "game_start", "level_start" or "level_complete";
// the level fields are empty for game_start, `reward` is used by level_complete only.
struct PublisherEvent {
    double time = 0;
    std::string event;
    int level = 0;
    int attempt = 0;
    std::optional<int> score;
    std::string levelCollection1;
    std::string levelCollection2;
    std::string missionType;
    std::string missionName;
    std::string extra;
    std::string reward;
};

// The publisher's analytics: each event becomes one line of `<data dir>/analytics/publisher.jsonl`.
// Also the model of the in-game debug panel that shows the last events.
class PublisherAnalytics {
public:
    static void GameStart();
    static void LevelStart(int level, int attempt, std::optional<int> score, std::string levelCollection1,
                           std::string levelCollection2, std::string missionType, std::string missionName,
                           std::string extra);
    static void LevelComplete(int level, int attempt, std::optional<int> score, std::string levelCollection1,
                              std::string levelCollection2, std::string missionType, std::string missionName,
                              std::string extra, std::string reward);

    // Every event sent, also those the file did not take.
    static const std::deque<PublisherEvent>& events();
    // The file's line for one event.
    static std::string Line(const PublisherEvent& event);

    static bool debugPanelVisible();
    static void HideDebugPanel();
    static void ShowDebugPanel();
    // Short texts of the last `n` events, oldest first, one line each.
    static std::vector<std::string> lastEvents(std::size_t n);
    static std::string ShortText(const PublisherEvent& event);

    // Forgets the events; the debug panel is visible again.
    static void Reset();
};

}  // namespace whittle
