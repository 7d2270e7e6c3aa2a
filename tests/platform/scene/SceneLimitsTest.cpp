/*
 * Feeds oversized, malformed and endlessly nested input to the scene code and checks that it is
 * refused with an error naming the file, and often the place, instead of crashing or filling
 * memory. Most tests write files into a temporary asset folder, then stage and commit them through
 * FileError or LoadError, where an empty string means the scene loaded. Others call BuildList,
 * SceneManager or Paths directly. Values just inside a limit are loaded too, so a check that
 * refuses too much also fails.
 */
#include <unistd.h>

#include "platform/core/Paths.h"
#include "platform/scene/BuildList.h"
#include "platform/scene/SceneLoader.h"
#include "platform/scene/SceneManager.h"
#include "support/TestWorld.h"

namespace whittle::test {
namespace {

using json = nlohmann::json;

// Scene and prefab files written into a temporary asset folder, loaded as the game loads them.
class SceneLimits : public TestWorld {
protected:
    // The base SetUp must run first, because data_ supplies the temporary folder that the assets
    // go into.
    void SetUp() override {
        TestWorld::SetUp();
        assets = data_->path() / "assets";
        std::filesystem::create_directories(assets);
        Paths::SetAssetDir(assets);
    }
    void Write(const std::string& file, const std::string& text) { WriteText(assets / file, text); }
    // The refusal's text, or "" when the file loads.
    std::string FileError(const std::string& file) {
        try {
            // Staging comes before the commit, so a file refused while staging adds nothing to the
            // world.
            world().Commit(SceneLoader(world()).Stage(assets / file));
        } catch (const SceneError& e) {
            return e.what();
        }
        return "";
    }
    // Each call overwrites the same scenes/s.json. The scene goes through real JSON text, so the
    // parser is tested along with the field checks.
    std::string LoadError(const json& scene) {
        Write("scenes/s.json", scene.dump());
        return FileError("scenes/s.json");
    }
    // Puts the component at /objects/0/components/0, the place the expected messages spell out.
    static json WithComponent(json component) { return {{"objects", {{{"id", "a"}, {"components", {component}}}}}}; }
    std::filesystem::path assets;
};

TEST_F(SceneLimits, NumbersOutOfTheirFieldsRangeAreRefusedWithThePlace) {
    struct Case {
        json component;
        std::string message;  // "" when it loads
    };
    // The first values catch silent narrowing: 4294967299 cut to 32 bits would become 3, and
    // -2147483649 would become 2147483647. The lathe row keeps its segments at 4096, but 65536 *
    // 4096 is about 268 million, so it is the product that is refused. Other rows stand on either
    // side of a limit, as with a texture side of 8192 that loads and one of 8193 that does not.
    const std::vector<Case> cases = {
        {{{"type", "MeshFilter"}, {"mesh", {{"generator", "sphere"}, {"segments", 4294967299}}}},
         "at /objects/0/components/0/mesh/segments: expected a whole number from -2147483648 to 2147483647, found the "
         "whole number 4294967299"},
        {{{"type", "MeshFilter"}, {"mesh", {{"generator", "sphere"}, {"segments", -2147483649}}}},
         "mesh/segments: expected a whole number from -2147483648 to 2147483647"},
        {{{"type", "MeshFilter"}, {"mesh", {{"generator", "sphere"}, {"segments", 2147483647}}}},
         "mesh/segments: segments must be at most 4096"},
        {{{"type", "MeshFilter"}, {"mesh", {{"generator", "latheBlank"}, {"rings", 65536}, {"segments", 4096}}}},
         "the counts of the generator make more than 4194304 vertices"},
        {{{"type", "MeshFilter"}, {"mesh", {{"generator", "plane"}, {"subdivisions", 100000}}}},
         "mesh/subdivisions: subdivisions must be at most 2048"},
        {{{"type", "MeshFilter"}, {"mesh", {{"generator", "sphere"}, {"segments", 64}, {"rings", 32}}}}, ""},
        {{{"type", "Paintable"}, {"textureWidth", 512000000}},
         "at /objects/0/components/0/textureWidth: the paint texture's width must be from 0 to 8192, found 512000000"},
        {{{"type", "Paintable"}, {"textureHeight", 8193}}, "the paint texture's height must be from 0 to 8192"},
        {{{"type", "Paintable"}, {"textureWidth", 8192}, {"textureHeight", 1}}, ""},
        {{{"type", "ParticleSystem"}, {"maxParticles", 100001}},
         "maxParticles: the particle count must be from 0 to 100000"},
        {{{"type", "ParticleSystem"}, {"rateOverTime", 1e30}}, "rateOverTime: the particles per second must be from 0"},
        {{{"type", "ParticleSystem"}, {"startSpeed", 1e39}},
         "at /objects/0/components/0/startSpeed: expected a number between -3.4e38 and 3.4e38, found the number 1e+39"},
        {{{"type", "ParticleSystem"}, {"startSpeed", 3e38}, {"maxParticles", 100000}}, ""},
    };
    for (const Case& c : cases) {
        const std::string error = LoadError(WithComponent(c.component));
        if (c.message.empty()) {
            EXPECT_EQ(error, "") << c.component.dump();
        } else {
            EXPECT_NE(error.find(c.message), std::string::npos) << c.component.dump() << "\n" << error;
            // Searching backwards from position 0 can match only at the start, so this asks that
            // the error begin with the file's full path.
            EXPECT_EQ(error.rfind((assets / "scenes/s.json").string(), 0), 0u) << error;
        }
        // A case that loads leaves its object in the world, so the scene is ended before the next
        // case.
        world().EndScene();
    }
}

TEST_F(SceneLimits, AnImageClaimingMoreThanAPhoneHoldsIsRefusedBeforeItsPixelsAreMade) {
    // The header of a PNG of 12,000 x 12,000 pixels: 576 MB once read.
    const std::string png =
        "89504e470d0a1a0a0000000d4948445200002ee000002ee0080600000051458cf10000000b49444154789c6360800100000a00017f8074"
        "5e0000000049454e44ae426082";
    std::string bytes;
    // Every two hex digits make one byte, so the text must have an even length. Zero bytes are
    // kept, since they are appended to a std::string one at a time.
    for (size_t i = 0; i < png.size(); i += 2) bytes += static_cast<char>(std::stoi(png.substr(i, 2), nullptr, 16));
    Write("textures/huge.png", bytes);
    const std::string error = LoadError(WithComponent({{"type", "Paintable"}, {"paintTexture", "textures/huge.png"}}));
    EXPECT_NE(error.find("paintTexture: " + (assets / "textures/huge.png").string() +
                         ": the image is 12000 x 12000, more than 8192 a side"),
              std::string::npos)
        << error;
}

TEST_F(SceneLimits, ANumberTooLargeForADoubleIsRefusedNamingTheFile) {
    // Written as raw text because 1e400 is beyond a double's range, about 1.8e308, and a json
    // value could not carry it. Parsing itself fails, so the place reported is the root and not
    // fieldOfView; 1e39 in the range test fits a double and is refused at its own field.
    Write("scenes/s.json",
          R"({"objects": [{"id": "camera", "components": [{"type": "Camera", "fieldOfView": 1e400}]}]})");
    EXPECT_NE(FileError("scenes/s.json").find("s.json: at /: not valid JSON: "), std::string::npos);
    Write("build.json", R"({"scenes": ["scenes/s.json"], "layers": [1e400]})");
    try {
        BuildList::Load(assets / "build.json");
        // Reached only if nothing was thrown; without it the test would pass when the bad build
        // list loads.
        ADD_FAILURE() << "build.json loaded";
    } catch (const SceneError& e) {
        EXPECT_NE(std::string(e.what()).find("build.json: at /: not valid JSON"), std::string::npos) << e.what();
    }
}

TEST_F(SceneLimits, ABadSceneAskedForDuringPlayIsLoggedAndTheRunningSceneCarriesOn) {
    Write("scenes/good.json", R"({"objects": [{"id": "a", "name": "Running"}]})");
    Write("scenes/bad.json", R"({"objects": [{"id": "a", "name": "Next", "transform": {"position": [1e400, 0, 0]}}]})");
    BuildList build;
    build.scenes = {"scenes/good.json", "scenes/bad.json"};
    SceneManager::UseBuild(build);
    SceneManager::LoadSceneNow(0);
    // Capturing starts after the good scene is in place, so the lines checked below belong to the
    // failed load.
    LogCapture log;
    // The load is only asked for here and is carried out during the steps that follow. The failure
    // must end up in the log, not as an exception out of Step.
    SceneManager::LoadScene(1);
    Step(2);
    EXPECT_NE(world().Find("Running"), nullptr);
    ASSERT_FALSE(log.lines.empty());
    EXPECT_NE(log.lines.back().text.find("bad.json: at /: not valid JSON"), std::string::npos) << log.lines.back().text;
}

TEST_F(SceneLimits, NestingDeeperThanAnyRealSceneIsRefused) {
    // 100,000 objects each the child of the one before.
    std::string deep;
    // Every opening has its closing in the next loop, so the JSON is well formed and depth is the
    // only ground for refusal.
    for (int i = 0; i < 100000; ++i) deep += R"({"children": [)";
    for (int i = 0; i < 100000; ++i) deep += "]}";
    Write("scenes/deep.json", R"({"objects": [)" + deep + "]}");
    EXPECT_NE(FileError("scenes/deep.json").find("nested deeper than 256 levels"), std::string::npos);

    // A hundred levels of children is well within.
    json nested = json::object();
    for (int i = 0; i < 100; ++i) nested = {{"children", {nested}}};
    EXPECT_EQ(LoadError(json{{"objects", {nested}}}), "");
    world().EndScene();

    // 300 prefab files, each the root of the one before.
    for (int i = 0; i < 300; ++i)
        Write("prefabs/p" + std::to_string(i) + ".json",
              json{{"objects", {{{"prefab", "prefabs/p" + std::to_string(i + 1) + ".json"}, {"id", "p"}}}}}.dump());
    // Ends the chain with a real file, so a missing prefab cannot be the cause of the error. Each
    // file is shallow by itself, which means the depth has to be counted across prefabs and not
    // within one file.
    Write("prefabs/p300.json", R"({"objects": [{"name": "Leaf"}]})");
    const std::string error = LoadError(json{{"objects", {{{"prefab", "prefabs/p0.json"}, {"id", "top"}}}}});
    EXPECT_NE(error.find("objects are nested deeper than 256 levels, through children and prefabs"), std::string::npos)
        << error;
}

TEST_F(SceneLimits, PrefabsThatFanOutPastTheObjectLimitAreRefused) {
    // Each of 22 prefabs places the next one twice: four million objects if nothing stopped it.
    for (int i = 0; i < 22; ++i) {
        // The copies double at every step, so f22 would be placed 2^22 = 4194304 times. The chain
        // stays far less than 256 levels deep, so it is the object count that stops it and not the
        // nesting limit.
        const std::string next = "prefabs/f" + std::to_string(i + 1) + ".json";
        Write("prefabs/f" + std::to_string(i) + ".json",
              json{{"objects",
                    {{{"name", "Node"},
                      {"children", {{{"prefab", next}, {"id", "a"}}, {{"prefab", next}, {"id", "b"}}}}}}}}
                  .dump());
    }
    Write("prefabs/f22.json", R"({"objects": [{"name": "Leaf"}]})");
    const std::string error = LoadError(json{{"objects", {{{"prefab", "prefabs/f0.json"}, {"id", "top"}}}}});
    EXPECT_NE(error.find("the scene expands to more than 100000 objects"), std::string::npos) << error;
    // The refusal must come before anything is committed, leaving the world empty rather than half
    // filled.
    EXPECT_EQ(world().objects().size(), 0u);
}

TEST_F(SceneLimits, AssetPathsTheSystemCannotResolveAreRefusedNotThrown) {
#ifdef __EMSCRIPTEN__
    GTEST_SKIP() << "the page's file system has neither the name limits nor the link loops of the desktop's";
#endif
    // The two links point at each other, so resolving either never ends. A link's target need not
    // exist when the link is made, which lets the first one name the second.
    std::filesystem::create_symlink("loop_b", assets / "loop_a");
    std::filesystem::create_symlink("loop_a", assets / "loop_b");
    std::string longPath;
    // Gives 500 * 11 = 5500 characters, over the 4096 limit, while each folder name has only 10
    // and so stays clear of the 255 limit for a single name.
    for (int i = 0; i < 500; ++i) longPath += "abcdefghij/";
    struct Case {
        std::string path;
        std::string problem;
    };
    // The last path is built with its length, 23, because a plain literal would end at the zero
    // character and leave just "textures/a".
    const std::vector<Case> cases = {
        {"textures/" + std::string(300, 'x') + ".png", "has a name longer than 255 characters"},
        {longPath + "x.png", "is longer than 4096 characters"},
        {"loop_a/x.png", "cannot be resolved: Too many levels of symbolic links"},
        {std::string("textures/a\0/../../x.png", 23), "holds a zero character"},
    };
    for (const Case& c : cases) {
        std::string problem;
        // AssetFile reports failure through its result and fills in the problem text, so a path
        // the system rejects must not throw here. The same path is then loaded from a scene, where
        // it becomes a SceneError that names the field.
        EXPECT_FALSE(Paths::AssetFile(c.path, problem));
        EXPECT_NE(problem.find(c.problem), std::string::npos) << problem;
        const std::string error = LoadError(WithComponent({{"type", "Paintable"}, {"paintTexture", c.path}}));
        EXPECT_NE(error.find("at /objects/0/components/0/paintTexture: the asset path"), std::string::npos) << error;
    }
}

}  // namespace
}  // namespace whittle::test
