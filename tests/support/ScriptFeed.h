#pragma once
#include <cstddef>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/core/Input.h"
#include "platform/core/Time.h"

namespace whittle::test {

// An input script from tests/fixtures fed to the pointer as the headless runner feeds it: every
// event whose time has come, at the start of each frame. Install with
// `world().SetInputFeed([this] { feed.Feed(); })`.
class ScriptFeed {
public:
    explicit ScriptFeed(const std::string& fixture) {
        std::ifstream in(std::string(WHITTLE_TEST_FIXTURES) + "/" + fixture);
        events_ = nlohmann::json::parse(in);
    }
    void Feed() {
        for (; next_ < events_.size() && events_[next_]["t"].get<double>() <= Time::time() + Time::kTolerance;
             ++next_) {
            const auto& e = events_[next_];
            for (auto [key, action] :
                 {std::pair{"down", PointerAction::Down}, {"move", PointerAction::Move}, {"up", PointerAction::Up}})
                if (e.contains(key)) Input::Queue({action, {e[key][0].get<float>(), e[key][1].get<float>()}});
        }
    }
    double LastEventTime() const { return events_.empty() ? 0 : events_.back()["t"].get<double>(); }

private:
    nlohmann::json events_;
    size_t next_ = 0;
};

}  // namespace whittle::test
