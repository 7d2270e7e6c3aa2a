/*
 * Runs the slice_mesh program through the shell and checks its exit code, its two output streams
 * and the OBJ files it writes. Each test starts with a folder holding a sphere; Run sends the
 * streams to files there and loads them into out and err, so those two describe the latest run
 * only. Exit code 0 covers both a cut and a miss, which the printed text tells apart, and 2 means
 * bad input.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "SliceTestMeshes.h"
#include "platform/render/MeshGenerators.h"
#include "platform/render/ObjLoader.h"
#include "platform/render/ObjWriter.h"
#include "support/TempDataDir.h"

namespace whittle::test {
namespace {

// A file that cannot be opened gives an empty string, the same as an empty file.
std::string ReadAll(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Runs slice_mesh in a fresh folder that holds a sphere as sphere.obj.
class SliceMeshTool : public ::testing::Test {
protected:
    // The folder must exist before the sphere is saved in it. A failed assertion here keeps the
    // test body from running without its input.
    void SetUp() override {
        std::filesystem::create_directories(dir.path());
        std::string problem;
        ASSERT_TRUE(ObjWriter::Save(MeshGenerators::Sphere(0.5f, 24, 16), Path("sphere.obj"), problem)) << problem;
    }
    std::string Path(const std::string& name) const { return (dir.path() / name).string(); }

    // Returns the exit code, or -1 if the program did not exit normally. The redirections empty
    // both files first, so no text is left over from an earlier run.
    int Run(const std::string& arguments) {
        const std::string command = std::string(WHITTLE_TOOLS_DIR) + "/slice_mesh " + arguments + " >" +
                                    Path("out.txt") + " 2>" + Path("err.txt");
        // On POSIX this is a packed wait status, not the exit code itself, so it has to be
        // unpacked before it is compared with 0 or 2.
        const int status = std::system(command.c_str());
        out = ReadAll(Path("out.txt"));
        err = ReadAll(Path("err.txt"));
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    std::string Outputs() const { return " --out-first " + Path("a.obj") + " --out-second " + Path("b.obj"); }

    TempDataDir dir;
    std::string out, err;
};

TEST_F(SliceMeshTool, WritesBothCappedPiecesAndCountsTheirTriangles) {
    // Covers both ways to pass a value, after a space and after an equals sign, each with a
    // leading minus that must not be taken for an option.
    ASSERT_EQ(Run("--mesh " + Path("sphere.obj") + " --point -0.1,0,0 --normal=-1,0.5,0" + Outputs()), 0) << err;
    const Mesh first = ObjLoader::Load(Path("a.obj")), second = ObjLoader::Load(Path("b.obj"));
    // The expected counts come from the files read back, so the printed line must match what was
    // really written.
    EXPECT_EQ(out, "triangles=" + std::to_string(first.AllTriangles().size() / 3) + " " +
                       std::to_string(second.AllTriangles().size() / 3) + "\n");
    EXPECT_EQ(first.uv.size(), first.vertices.size());
    EXPECT_TRUE(SliceTestMeshes::OpenEdges(first).empty());
    EXPECT_TRUE(SliceTestMeshes::OpenEdges(second).empty());
    const double whole = SliceTestMeshes::Volume(ObjLoader::Load(Path("sphere.obj")));
    EXPECT_NEAR(SliceTestMeshes::Volume(first) + SliceTestMeshes::Volume(second), whole, whole * 1e-3);
    for (const vec3& v : first.vertices) EXPECT_LE(glm::dot(v - vec3(-0.1f, 0, 0), vec3(-1, 0.5f, 0)), 1e-4f);
}

TEST_F(SliceMeshTool, APlaneThatMissesSaysSoAndWritesNothing) {
    // A plane at y = 3 is far above the sphere of radius 0.5. A miss still exits with 0, so a
    // caller has to read the text to notice it.
    ASSERT_EQ(Run("--mesh " + Path("sphere.obj") + " --point 0,3,0 --normal 0,1,0" + Outputs()), 0) << err;
    EXPECT_EQ(out, "missed\n");
    EXPECT_FALSE(std::filesystem::exists(Path("a.obj")));
    EXPECT_FALSE(std::filesystem::exists(Path("b.obj")));
}

// Normals and meshes at the ends of the float range are cut as any other.
TEST_F(SliceMeshTool, ExtremeNumbersStillCut) {
    std::string problem;
    Mesh huge = MeshGenerators::Sphere(0.5f, 24, 16);
    // The sphere becomes 2e19 across. The square of that is 4e38, past the largest float of about
    // 3.4e38, so a squared length taken in float would overflow.
    for (vec3& v : huge.vertices) v *= 2e19f;
    ASSERT_TRUE(ObjWriter::Save(huge, Path("huge.obj"), problem)) << problem;
    // The normals strain the same arithmetic at both ends: 1e-20 squared is 1e-40, below the
    // smallest normal float, and 1e30 squared is past the largest.
    const struct {
        std::string mesh, point, normal;
        float scale;
    } cases[] = {
        {"huge.obj", "0.1e19,0,0", "1,0.2,0", 2e19f},
        {"sphere.obj", "0.1,0,0", "1e-20,0,0", 1},
        {"sphere.obj", "0.1,0,0", "1e30,0,0", 1},
        {"sphere.obj", "0.1,0,0", "1e30,1e30,1e30", 1},
        // The plane through a far point of it still crosses the sphere.
        {"sphere.obj", "1e30,0.1,0", "0,1,0", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mesh + " " + c.point + " " + c.normal);
        ASSERT_EQ(Run("--mesh " + Path(c.mesh) + " --point " + c.point + " --normal " + c.normal + Outputs()), 0)
            << err;
        // Tests that out begins with this text; the exit code alone would also accept a miss.
        EXPECT_EQ(out.rfind("triangles=", 0), 0u) << out;
        for (const char* piece : {"a.obj", "b.obj"}) {
            Mesh cut = ObjLoader::Load(Path(piece));
            for (vec3& v : cut.vertices) v /= c.scale;  // back to the sphere's size, for the seam tolerance
            EXPECT_TRUE(SliceTestMeshes::OpenEdges(cut).empty()) << piece;
        }
    }
}

TEST_F(SliceMeshTool, BadInputGivesOneLineAndExitTwo) {
    // The face on the second line uses vertices 2 and 3 while only one is defined, hence the
    // expected mention of broken.obj:2.
    std::ofstream(Path("broken.obj")) << "v 0 0 0\nf 1 2 3\n";
    const std::string mesh = " --mesh " + Path("sphere.obj");
    const struct {
        std::string arguments, mentions;
    } cases[] = {
        {"", "usage"},
        {mesh + " --point 0,0 --normal 0,1,0" + Outputs(), "--point"},
        {mesh + " --point 0,0,0 --normal 0,1,x" + Outputs(), "--normal"},
        {mesh + " --point 0,0,0 --normal 0,0,0" + Outputs(), "zero"},
        {mesh + " --point 0,0,0 --normal 0,1,0 --out-first " + Path("a.obj"), "--out-second"},
        {mesh + " --point 0,0,0 --normal 0,1,0 --colour red" + Outputs(), "--colour"},
        {mesh + " --point 0,0,0 --normal", "--normal"},
        {" --mesh " + Path("none.obj") + " --point 0,0,0 --normal 0,1,0" + Outputs(), "none.obj"},
        {" --mesh " + Path("broken.obj") + " --point 0,0,0 --normal 0,1,0" + Outputs(), "broken.obj:2"},
        {mesh + " --point 0,0,0 --normal 0,1,0 --out-first /nonexistent/a.obj --out-second " + Path("b.obj"),
         "/nonexistent/a.obj"},
    };
    // Each message must name the option or file at fault, in exactly one line on the error stream,
    // with nothing on standard output that a calling script could take for a result.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments);
        EXPECT_EQ(Run(c.arguments), 2);
        EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
        EXPECT_NE(err.find(c.mentions), std::string::npos) << err;
        EXPECT_EQ(out, "");
    }
}

}  // namespace
}  // namespace whittle::test
