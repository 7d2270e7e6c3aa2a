#include <gtest/gtest.h>

#include <ostream>
#include <sstream>

#include "platform/render/ObjLoader.h"

namespace whittle::test {
namespace {

Mesh Parse(const std::string& text) {
    std::istringstream in(text);
    return ObjLoader::Parse(in, "piece.obj");
}

TEST(ObjLoader, ReadsQuadsUvsAndNormalsSharingCorners) {
    Mesh m = Parse(
        "# a square\n"
        "v 0 0 0\nv 0 1 0\nv 1 1 0\nv 1 0 0\n"
        "vt 0 0\nvt 0 1\nvt 1 1\nvt 1 0\n"
        "vn 0 0 -1\n"
        "usemtl wood\n"
        "f 1/1/1 2/2/1 3/3/1 4/4/1\n"
        "f -4/1/1 -2/3/1 -1/4/1\n");
    EXPECT_EQ(m.vertices.size(), 4u);
    EXPECT_EQ(m.AllTriangles(), (std::vector<uint32_t>{0, 1, 2, 0, 2, 3, 0, 2, 3}));
    EXPECT_EQ(m.uv[2], vec2(1, 1));
    EXPECT_EQ(m.normals[3], vec3(0, 0, -1));
    EXPECT_EQ(m.bounds().max(), vec3(1, 1, 0));
}

TEST(ObjLoader, ComputesNormalsWhenTheFileHasNone) {
    Mesh m = Parse("v 0 0 0\nv 0 1 0\nv 1 0 0\nf 1 2 3\n");
    EXPECT_EQ(m.normals[0], vec3(0, 0, -1));
}

struct BadObj {
    const char* text;
    const char* message;
};

// Failing cases print by the error they expect in the test output.
void PrintTo(const BadObj& c, std::ostream* out) { *out << c.message; }

class ObjErrors : public ::testing::TestWithParam<BadObj> {};

TEST_P(ObjErrors, NameTheFileAndTheLine) {
    try {
        Parse(GetParam().text);
        FAIL() << "no error for " << GetParam().text;
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find(GetParam().message), std::string::npos) << e.what();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ObjErrors,
    ::testing::Values(BadObj{"v 0 0 0\nv 1 x 0\n", "piece.obj:2: expected 3 numbers after 'v'"},
                      BadObj{"v 0 0 0\nv 0 1 0\n\nf 1 2 3\n", "piece.obj:4: vertex index 3 is out of range"},
                      BadObj{"v 0 0 0\nv 0 1 0\nv 1 0 0\nf 1 2\n", "piece.obj:4: a face needs at least 3 corners"},
                      BadObj{"v 0 0 0\nv 0 1 0\nv 1 0 0\nf 1/a 2 3\n", "piece.obj:4: bad uv index 'a'"},
                      BadObj{"v 0 0 0\n", "piece.obj: the file has no faces"}));

}  // namespace
}  // namespace whittle::test
