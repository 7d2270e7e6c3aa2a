/*
 * Feeds short OBJ texts to the loader, compares the resulting vertices and triangles, and sends
 * some meshes through the writer and back. A vertex of the mesh stands for one combination of
 * position, uv and normal. Vertices keep the order of the file where that is possible and
 * otherwise come in the order the faces first use them. The error cases check that a rejected text
 * is reported with its name and, where one applies, its line.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <ostream>
#include <sstream>

#include "platform/render/ObjLoader.h"
#include "platform/render/ObjWriter.h"

namespace whittle::test {
namespace {

// The name is only a label here; it turns up at the front of the loader's error messages.
Mesh Parse(const std::string& text) {
    std::istringstream in(text);
    return ObjLoader::Parse(in, "piece.obj");
}

TEST(ObjLoader, ReadsQuadsUvsAndNormalsSharingCorners) {
    // The four-cornered face is split as a fan from its first corner: 0 1 2 and 0 2 3. Negative
    // indices count back from the latest vertex, so with four read, -4, -2 and -1 mean 0, 2 and 3.
    // Corners that repeat a combination reuse its vertex, which keeps the count at four.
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
    // The order runs clockwise seen from -z, so the computed normal points that way.
    EXPECT_EQ(m.normals[0], vec3(0, 0, -1));
}

// The tools write vertices back in the order they read them.
TEST(ObjLoader, KeepsTheFileVertexOrderWhenEachVertexHasOneUvAndNormal) {
    const std::string text =
        "v 0 0 0\nv 0 1 0\nv 1 1 0\nv 1 0 0\n"
        "vt 0 0\nvt 0 1\nvt 1 1\nvt 1 0\n"
        "f 3/3 4/4 1/1\nf 2/2 3/3 1/1\n";
    Mesh m = Parse(text);
    // The first face starts at the third vertex, so numbering by first use would put (1, 1, 0) in
    // front.
    EXPECT_EQ(m.vertices, (std::vector<vec3>{{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}}));
    EXPECT_EQ(m.uv[3], vec2(1, 0));
    EXPECT_EQ(m.AllTriangles(), (std::vector<uint32_t>{2, 3, 0, 1, 2, 0}));
    std::ostringstream written;
    ObjWriter::Write(m, written);
    Mesh again = Parse(written.str());
    EXPECT_EQ(again.vertices, m.vertices);
    EXPECT_EQ(again.uv, m.uv);
    EXPECT_EQ(again.AllTriangles(), m.AllTriangles());
}

// In the first case position 3 has two uvs and must become two vertices, so three positions give
// four. In the second a position no face uses is dropped.
TEST(ObjLoader, VerticesComeInOrderOfFirstUseWhenTheFileOrderCannotBeKept) {
    struct Case {
        const char* name;
        const char* text;
        std::vector<vec3> vertices;
    };
    const Case cases[] = {
        {"a position with two uvs",
         "v 0 0 0\nv 0 1 0\nv 1 0 0\nvt 0 0\nvt 1 1\nf 3/1 1/1 2/1\nf 3/2 2/1 1/1\n",
         {{1, 0, 0}, {0, 0, 0}, {0, 1, 0}, {1, 0, 0}}},
        {"an unused position", "v 5 5 5\nv 0 0 0\nv 0 1 0\nv 1 0 0\nf 4 2 3\n", {{1, 0, 0}, {0, 0, 0}, {0, 1, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Parse(c.text).vertices, c.vertices);
    }
}

TEST(ObjWriter, WritesNineSignificantDigitsThatReadBackToTheSameFloats) {
    Mesh m;
    // Nine significant digits are enough to tell any two floats apart. The values include a
    // negative zero, one close to the largest float and one below the smallest normal float.
    m.vertices = {{0.1f, -1e-20f, 123456789.0f}, {1.0f / 3, 2.5f, -0.0f}, {3.4e38f, 1e-38f, 7}};
    // The triangle is needed for reading back, since the loader refuses a file without faces.
    m.subMeshes = {{0, 1, 2}};
    std::ostringstream written;
    ObjWriter::Write(m, written);
    for (const vec3& v : m.vertices) {
        char expected[128];
        std::snprintf(expected, sizeof expected, "v %.9g %.9g %.9g\n", v.x, v.y, v.z);
        EXPECT_NE(written.str().find(expected), std::string::npos) << expected;
    }
    // Negative and positive zero compare equal here; the text check above is what holds the sign.
    EXPECT_EQ(Parse(written.str()).vertices, m.vertices);
}

TEST(ObjLoader, ReadsNumbersAsAStreamDoes) {
    // Takes in a leading plus, an exponent, a missing leading zero, a carriage return, a tab and a
    // fourth coordinate, which is ignored.
    Mesh m = Parse("v +1 -2.5e1 .5\r\nv\t0 1 0\nv 1 0 0 1\nf 1 2 3\n");
    EXPECT_EQ(m.vertices[0], vec3(1, -25, 0.5f));
    // Each text has a face that would be valid, so the bad number alone causes the error.
    for (const char* bad : {"v nan 0 0\nf 1 1 1\n", "v inf 0 0\nf 1 1 1\n", "v +-1 0 0\nf 1 1 1\n"}) {
        SCOPED_TRACE(bad);
        EXPECT_THROW(Parse(bad), std::runtime_error);
    }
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
        // Reached only if the loader accepts the text. An expected message may be just a part of
        // the full one.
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
