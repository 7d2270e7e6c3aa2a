/*
 * Loads a JSON array of timed pointer events and plays it back against a clock. Load parses the
 * text, checks each entry and sorts by time; Feed then moves a cursor through the sorted entries
 * and queues those that are due. The cursor never goes back, so an entry is queued once, and the
 * entries must stay sorted after loading.
 */
#include "InputScript.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "platform/core/Time.h"

namespace whittle {
namespace {
using json = nlohmann::json;

[[noreturn]] void Bad(const std::filesystem::path& file, const std::string& at, const std::string& what) {
    throw std::runtime_error(file.string() + ": at " + at + ": " + what);
}

// The document parser, remembering where it stopped when the text is wrong.
struct PlacedParser : nlohmann::detail::json_sax_dom_parser<json> {
    // The true lets the base class throw on an error, which ParseScript relies on to notice one.
    explicit PlacedParser(json& root) : json_sax_dom_parser(root, true) {}
    // Hides the base method rather than overriding it: sax_parse is given a PlacedParser pointer,
    // so it calls this one. The offset must be stored first, because the base call throws.
    template <class Exception>
    bool parse_error(std::size_t position, const std::string& token, const Exception& error) {
        offset = position;
        return json_sax_dom_parser::parse_error(position, token, error);
    }
    std::size_t offset = 0;
};

std::string LineAndColumn(const std::string& text, std::size_t offset) {
    offset = std::min(offset, text.size());
    size_t line = 1 + std::count(text.begin(), text.begin() + static_cast<long>(offset), '\n');
    size_t lineStart = text.rfind('\n', offset == 0 ? 0 : offset - 1);
    size_t column = lineStart == std::string::npos || offset == 0 ? offset : offset - lineStart - 1;
    return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

// Syntax errors and numbers too large for a double alike, with the file and the place.
json ParseScript(const std::filesystem::path& file) {
    std::error_code error;
    // On Linux a folder can be opened like a file and fails only when read, so it is turned away
    // first.
    if (std::filesystem::is_directory(file, error))
        throw std::runtime_error(file.string() + ": is a folder, not an input file");
    std::ifstream in(file, std::ios::binary);
    if (!in) throw std::runtime_error(file.string() + ": cannot open the input file");
    std::ostringstream read;
    read << in.rdbuf();
    if (in.bad()) throw std::runtime_error(file.string() + ": cannot read the input file");
    const std::string text = read.str();
    json j;
    PlacedParser parser(j);
    try {
        json::sax_parse(text, &parser);
    } catch (const json::exception& e) {
        throw std::runtime_error(file.string() + ": at " + LineAndColumn(text, parser.offset) +
                                 ": not valid JSON: " + e.what());
    }
    return j;
}

}  // namespace

InputScript InputScript::Load(const std::filesystem::path& file) {
    json j = ParseScript(file);
    if (!j.is_array()) Bad(file, "/", "expected an array of pointer events");
    InputScript script;
    for (size_t i = 0; i < j.size(); ++i) {
        Entry entry;
        // The place is a path into the document: a problem in the third entry starts with "/2".
        if (auto problem = TimedPointerEvent::Read(j[i], entry))
            Bad(file, "/" + std::to_string(i) + problem->at, problem->what);
        script.entries.push_back(entry);
    }
    // Stable, so a press and a release with the same time keep their order in the file.
    std::stable_sort(script.entries.begin(), script.entries.end(),
                     [](const Entry& a, const Entry& b) { return a.time < b.time; });
    return script;
}

void InputScript::Feed(double gameTime) {
    // The tolerance lets an event at 0.5 through when rounding has left the clock just short of
    // it. The loop queues several events when one frame reaches them all.
    while (next_ < entries.size() && gameTime >= entries[next_].time - Time::kTolerance)
        Input::Queue(entries[next_++].event);
}

}  // namespace whittle
