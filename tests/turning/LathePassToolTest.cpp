/*
 * Runs the lathe_pass command-line tool as a child process on a tiny OBJ mesh and checks its exit
 * code, its two output streams and the mesh it writes. SetUp writes the input, Run starts the tool
 * through the shell and captures both streams in files, and Stdout and Stderr read those files
 * back. A new Run replaces the captured text, so the streams must be read before the next one.
 * Exit code 0 comes with a `moved=… paint=…` line, and 2 with a message on stderr.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/render/ObjLoader.h"
#include "support/TempDataDir.h"

namespace whittle::test {
namespace {

namespace fs = std::filesystem;

class LathePassTool : public ::testing::Test {
protected:
    void SetUp() override {
        fs::create_directories(dir.path());
        // Two rings at x 0 and 0.5 of radius 1, and one at x 2, as a strip of quads.
        WriteText(In(),
                  "v 0 1 0\nv 0 0 1\nv 0 -1 0\nv 0.5 1 0\nv 0.5 0 1\nv 0.5 -1 0\nv 2 1 0\nv 2 0 1\n"
                  "f 1 2 5 4\nf 2 3 6 5\nf 4 5 8 7\n");
    }
    fs::path In() { return dir.path() / "in.obj"; }
    fs::path Out() { return dir.path() / "out.obj"; }
    // The shell splits `args` at spaces. A status that is not a normal exit gives -1, which no
    // real exit code (0 to 255) can equal.
    int Run(const std::string& args) {
        const std::string command = std::string(WHITTLE_TOOLS_DIR) + "/lathe_pass " + args + " >" +
                                    (dir.path() / "stdout.txt").string() + " 2>" + (dir.path() / "stderr.txt").string();
        const int status = std::system(command.c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    std::string Stdout() { return ReadText(dir.path() / "stdout.txt"); }
    std::string Stderr() { return ReadText(dir.path() / "stderr.txt"); }
    std::string Files() { return "--mesh " + In().string() + " --out " + Out().string(); }

    TempDataDir dir;
};

TEST_F(LathePassTool, CutsTheMeshAndReportsTheMovedVertices) {
    // Only the ring at x 0 is within 0.3 of the brush at x 0.1; the next, at x 0.5, is 0.4 away.
    // Lerp 1 takes its three vertices straight to the brush's distance from the axis, 0.5. The
    // flags mix the `--flag=value` and `--flag value` forms, and both must parse.
    ASSERT_EQ(Run(Files() + " --brush 0 --center=0,0,0 --brush-pos 0.1,-0.5,0 --size 0.3 --depth 0 --lerp=1"), 0)
        << Stderr();
    EXPECT_EQ(Stdout(), "moved=3 paint=1\n");
    const Mesh cut = ObjLoader::Load(Out());
    ASSERT_EQ(cut.vertices.size(), 8u);
    for (const vec3& v : cut.vertices) EXPECT_EQ(glm::length(vec2(v.y, v.z)), v.x == 0 ? 0.5f : 1) << v.x;
    // Three quads become six triangles, so 18 indices.
    EXPECT_EQ(cut.AllTriangles().size(), 18u);
}

TEST_F(LathePassTool, PassesSweepOnFromTheFillPosition) {
    // The first pass sweeps from x 2 at radius 1: the rings at x 0.5 and 2 are cut to the ramp,
    // the one at x 0 to the brush. The second starts from the brush itself and cuts nothing new.
    ASSERT_EQ(Run(Files() + " --brush 0 --center 0,0,0 --brush-pos -0.1,0.5,0 --size 0.3 --depth 0 --lerp 1"
                            " --fill-pos 2,1,0 --passes 2"),
              0)
        << Stderr();
    // The counts are those of the last pass, not a sum: the first pass alone moves 8, as the next
    // run shows.
    EXPECT_EQ(Stdout(), "moved=0 paint=0\n");
    ASSERT_EQ(Run(Files() + " --brush 0 --center 0,0,0 --brush-pos -0.1,0.5,0 --size 0.3 --depth 0 --lerp 1"
                            " --fill-pos 2,1,0"),
              0);
    EXPECT_EQ(Stdout(), "moved=8 paint=1\n");
    for (const vec3& v : ObjLoader::Load(Out()).vertices) {
        // The ramp falls from radius 1 to 0.5 over the 2.1 between x 2 and x -0.1, shifted by the
        // size 0.3. At x 0.5 that is (1.5 + 0.3) / 2.1 of the way, radius about 0.571; at x 2 it
        // is 0.3 / 2.1, about 0.929. Comparing x exactly works because a cut changes only the
        // distance from the axis.
        const float expected = v.x == 0 ? 0.5f : (v.x == 0.5f ? 1 - 0.5f * 1.8f / 2.1f : 1 - 0.5f * 0.3f / 2.1f);
        EXPECT_NEAR(glm::length(vec2(v.y, v.z)), expected, 1e-6f) << "ring at x " << v.x;
    }
}

TEST_F(LathePassTool, SmoothsWithItsNeighbourTable) {
    ASSERT_EQ(Run(Files() + " --brush 3 --center 0,0,0 --brush-pos 0.25,0.1,0 --size 1 --depth 0 --lerp 1"
                            " --average-distance 0.6"),
              0)
        << Stderr();
    EXPECT_EQ(Stdout(), "moved=0 paint=0\n") << "rings of equal radius are already smooth";
}

TEST_F(LathePassTool, BadArgumentsGiveOneLineAndExitTwo) {
    // Complete for brushes 0 to 2, so each case below adds or leaves out just the one thing it
    // tests. The short `--center` case spells its options out, since a second `--center` would
    // count as a repeat.
    const std::string rest = " --center 0,0,0 --brush-pos 0,1,0 --size 1 --depth 0 --lerp 1";
    struct Case {
        std::string args, message;
    };
    for (const Case& c : std::vector<Case>{
             {Files() + " --brush 4" + rest, "--brush 4 is out of range: at most 3"},
             {Files() + " --brush 0 --center 0,0" + " --brush-pos 0,1,0 --size 1 --depth 0 --lerp 1",
              "--center needs X,Y,Z, not '0,0'"},
             {Files() + " --brush 0" + rest + " --passes 0", "--passes needs a positive whole number"},
             {Files() + " --brush 0" + rest + " --bogus 1", "unknown option '--bogus'"},
             {Files() + " --brush 0" + rest + " --size 2", "--size is given twice"},
             {Files() + " --brush 3" + rest, "--brush 3 needs --average-distance"},
             {"--out x.obj --brush 0" + rest, "missing --mesh"},
             {Files() + " --brush 0" + rest + " --lerp", "--lerp needs a value"},
             {"--mesh " + (dir.path() / "none.obj").string() + " --out x.obj --brush 0" + rest, "none.obj"},
         }) {
        EXPECT_EQ(Run(c.args), 2) << c.args;
        const std::string error = Stderr();
        EXPECT_NE(error.find(c.message), std::string::npos) << c.args << "\n" << error;
        // Exactly one newline: no usage text or second error may follow the message.
        EXPECT_EQ(std::count(error.begin(), error.end(), '\n'), 1) << error;
    }
    WriteText(dir.path() / "bad.obj", "v 0 0 0\nf 1 2 3\n");
    EXPECT_EQ(Run("--mesh " + (dir.path() / "bad.obj").string() + " --out x.obj --brush 0" + rest), 2);
    EXPECT_NE(Stderr().find("bad.obj:2"), std::string::npos) << Stderr();
}

TEST_F(LathePassTool, NegativeValuesFollowTheirFlag) {
    // A value that starts with a minus sign must not be taken for an option. The brush at x -0.1
    // again reaches only the ring at x 0, hence three moved vertices.
    ASSERT_EQ(Run(Files() + " --brush 1 --center -0,-0,-0 --brush-pos -0.1,-0.5,-0 --size 0.3 --depth -0 --lerp 1"), 0)
        << Stderr();
    EXPECT_EQ(Stdout(), "moved=3 paint=1\n");
}

// A mesh 1e19 across cut by a brush 1e31 wide: numbers past a float come out, and nothing is written.
TEST_F(LathePassTool, APassThatCannotBeComputedWritesNothingAndExitsTwo) {
    // Replaces the mesh from SetUp. Each number given, up to 1e31, still fits a float (about
    // 3.4e38), so the overflow arises during the pass and not while reading.
    WriteText(In(),
              "v 0 1e19 0\nv 0 0 1e19\nv 0 -1e19 0\nv 1e19 1e19 0\nv 1e19 0 1e19\nv 1e19 -1e19 0\n"
              "f 1 2 5 4\nf 2 3 6 5\n");
    EXPECT_EQ(Run(Files() + " --brush 1 --center 0,0,0 --brush-pos 5e18,0,0 --size 1e31 --depth 1e19 --lerp 0.5"), 2);
    EXPECT_EQ(Stdout(), "");
    EXPECT_EQ(Stderr(), "lathe_pass: the mesh has a number too large to compute (vertex 1); " + Out().string() +
                            " is not written\n");
    EXPECT_FALSE(fs::exists(Out()));
}

}  // namespace
}  // namespace whittle::test
