#include "InputScript.h"

#include <algorithm>
#include <fstream>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "platform/core/Time.h"

namespace whittle {
namespace {
using json = nlohmann::json;

[[noreturn]] void Bad(const std::filesystem::path& file, const std::string& at, const std::string& what) {
    throw std::runtime_error(file.string() + ": at " + at + ": " + what);
}
}  // namespace

InputScript InputScript::Load(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) throw std::runtime_error(file.string() + ": cannot open the input file");
    json j;
    try {
        j = json::parse(in);
    } catch (const json::parse_error& e) {
        throw std::runtime_error(file.string() + ": not valid JSON: " + e.what());
    }
    if (!j.is_array()) Bad(file, "/", "expected an array of pointer events");
    InputScript script;
    for (size_t i = 0; i < j.size(); ++i) {
        std::string at = "/" + std::to_string(i);
        const json& e = j[i];
        if (!e.is_object()) Bad(file, at, "expected {\"t\": seconds, \"down\"|\"move\"|\"up\": [x, y]}");
        if (!e.contains("t") || !e["t"].is_number() || e["t"].get<double>() < 0)
            Bad(file, at + "/t", "expected a game time of 0 or more seconds");
        Entry entry{e["t"].get<double>(), {}};
        int actions = 0;
        for (const auto& [key, value] : e.items()) {
            if (key == "t") continue;
            if (key == "down") entry.event.action = PointerAction::Down;
            else if (key == "move") entry.event.action = PointerAction::Move;
            else if (key == "up") entry.event.action = PointerAction::Up;
            else Bad(file, at + "/" + key, "unknown key '" + key + "'");
            if (!value.is_array() || value.size() != 2 || !value[0].is_number() || !value[1].is_number())
                Bad(file, at + "/" + key, "expected a screen point [x, y] in pixels");
            entry.event.position = vec2(value[0].get<float>(), value[1].get<float>());
            ++actions;
        }
        if (actions != 1) Bad(file, at, "expected exactly one of \"down\", \"move\" and \"up\"");
        script.entries.push_back(entry);
    }
    std::stable_sort(script.entries.begin(), script.entries.end(),
                     [](const Entry& a, const Entry& b) { return a.time < b.time; });
    return script;
}

void InputScript::Feed(double gameTime) {
    while (next_ < entries.size() && gameTime >= entries[next_].time - Time::kTolerance)
        Input::Queue(entries[next_++].event);
}

}  // namespace whittle
