#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "platform/core/NameId.h"
#include "platform/scene/BuildList.h"

namespace whittle::test {
namespace {

namespace fs = std::filesystem;

std::string Text(const fs::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Every quoted name the code's sources give a tag or a layer, with the file it is in.
std::map<std::string, std::string> NamesInSources(const std::vector<std::regex>& uses) {
    static const std::regex quoted("\"([^\"]+)\"");
    std::map<std::string, std::string> found;
    const fs::path src = fs::path(WHITTLE_TEST_FIXTURES).parent_path().parent_path() / "src";
    for (const auto& entry : fs::recursive_directory_iterator(src)) {
        const auto extension = entry.path().extension();
        if (extension != ".cpp" && extension != ".h") continue;
        const std::string text = Text(entry.path());
        for (const std::regex& use : uses)
            for (std::sregex_iterator it(text.begin(), text.end(), use), end; it != end; ++it) {
                const std::string names = (*it)[1];
                for (std::sregex_iterator n(names.begin(), names.end(), quoted); n != end; ++n)
                    found.emplace((*n)[1], fs::relative(entry.path(), src).string());
            }
    }
    return found;
}

// A scene can only use the tags and layers build.json lists, so a name the code looks for that
// is not listed there could never match.
TEST(NamesInCode, EveryTagAndLayerTheCodeNamesIsInTheBuildList) {
    const BuildList build = BuildList::Load(fs::path(WHITTLE_ASSET_DIR) / "build.json");
    const std::map<std::string, std::string> tags = NamesInSources({
        std::regex(R"(\bTag\s+\w+\s*(?:=|\(|\{)\s*("[^"]+"))"),
        std::regex(R"(CompareTag\(\s*("[^"]+")\s*\))"),
        std::regex(R"(WithTag\(\s*("[^"]+")\s*\))"),
        std::regex(R"(\btag\s*(?:=|==)\s*("[^"]+"))"),
    });
    const std::map<std::string, std::string> layers = NamesInSources({
        std::regex(R"(\bLayer\s+\w+\s*(?:=|\(|\{)\s*("[^"]+"))"),
        std::regex(R"(LayerMask::Of\(\{([^}]*)\}\))"),
        std::regex(R"(\blayer\s*(?:=|==)\s*("[^"]+"))"),
    });
    // The search itself finds what it should: an engine and a game name of each kind.
    for (const char* name : {"MainCamera", "Fruit", "DropPlace"}) EXPECT_TRUE(tags.count(name)) << name;
    for (const char* name : {"Ignore Raycast", "UI", "Table"}) EXPECT_TRUE(layers.count(name)) << name;

    auto listed = [](const std::vector<std::string>& list, const std::string& name) {
        return std::find(list.begin(), list.end(), name) != list.end();
    };
    for (const auto& [name, file] : tags)
        EXPECT_TRUE(listed(build.tags, name)) << "tag \"" << name << "\" in src/" << file << " is not in build.json";
    for (const auto& [name, file] : layers)
        EXPECT_TRUE(listed(build.layers, name))
            << "layer \"" << name << "\" in src/" << file << " is not in build.json";
}

TEST(NamesInCode, ANameKeepsOneIdAndEachKindHasItsOwnTable) {
    const Tag fruit = "Fruit", again = std::string("Fruit"), knife = "Knife";
    EXPECT_EQ(fruit.id(), again.id());
    EXPECT_NE(fruit.id(), knife.id());
    EXPECT_EQ(fruit.name(), "Fruit");
    EXPECT_TRUE(fruit == "Fruit");
    EXPECT_FALSE(fruit == knife);
    // A layer of the same name as a tag is a name of another list.
    EXPECT_EQ(Layer("Fruit").name(), "Fruit");
    std::ostringstream printed;
    printed << knife << " " << Layer("Parts");
    EXPECT_EQ(printed.str(), "Knife Parts");
}

}  // namespace
}  // namespace whittle::test
