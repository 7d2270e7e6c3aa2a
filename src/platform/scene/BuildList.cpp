/*
 * Reads a JSON file into the lists of scenes, tags and layers, stopping at the first problem. Load
 * opens and parses the file, accepts just those three keys, and then checks the scenes.
 */
#include "platform/scene/BuildList.h"

#include <fstream>

#include <nlohmann/json.hpp>

#include "platform/scene/FieldCodec.h"
#include "platform/scene/LoadContext.h"

namespace whittle {

BuildList BuildList::Load(const std::filesystem::path& file) {
    LoadContext ctx;
    // Set before the first check, so the context knows the file when an error is raised.
    ctx.file = file.string();
    std::ifstream in(file);
    if (!in) ctx.Fail("", "cannot open the file");
    json j;
    try {
        j = json::parse(in);
    } catch (const json::exception& e) {
        ctx.Fail("", std::string("not valid JSON: ") + e.what());
    }
    if (!j.is_object()) ctx.Expected("", "an object with \"scenes\"", j);
    BuildList list;
    for (const auto& [key, value] : j.items()) {
        if (key == "scenes") FieldCodec<std::vector<std::string>>::Read(value, list.scenes, ctx, "/scenes");
        else if (key == "tags") FieldCodec<std::vector<std::string>>::Read(value, list.tags, ctx, "/tags");
        else if (key == "layers") FieldCodec<std::vector<std::string>>::Read(value, list.layers, ctx, "/layers");
        else ctx.Fail("/" + key, "unknown key '" + key + "'");
    }
    // A missing "scenes" key and an empty array both end here.
    if (list.scenes.empty()) ctx.Fail("/scenes", "expected at least one scene");
    // The resolved paths are dropped: the call serves as a check, and the list keeps the names as
    // written.
    for (size_t i = 0; i < list.scenes.size(); ++i) ctx.ResolveAsset("/scenes/" + std::to_string(i), list.scenes[i]);
    return list;
}

}  // namespace whittle
