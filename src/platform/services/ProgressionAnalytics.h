#pragma once
#include <optional>
#include <string>
#include <deque>

namespace whittle {

enum class ProgressionStatus { Start, Complete };

// One progression event as sent: game time, status, text ("Level 3 Part 1"), optional score.
struct ProgressionEvent {
    double time = 0;
    ProgressionStatus status = ProgressionStatus::Start;
    std::string text;
    std::optional<int> score;
};

// Progression analytics: each event becomes one line of `<data dir>/analytics/progression.jsonl`,
// `{"time": 1.5, "status": "Complete", "text": "Level 3 Part 1", "score": 120}`.
class ProgressionAnalytics {
public:
    using Status = ProgressionStatus;

    static void Initialize();
    static void Event(Status status, const std::string& text);
    // The score is written whatever the status.
    static void Event(Status status, const std::string& text, int score);

    static bool initialized();
    // The last events sent (at most RecentEvents::kKept), also those the file did not take.
    static const std::deque<ProgressionEvent>& events();
    static const char* StatusName(Status status);
    // The file's line for one event.
    static std::string Line(const ProgressionEvent& event);

    static void Reset();
};

}  // namespace whittle
