/*
 * Turns OBJ text into a mesh in two stages. Load and Parse bring the whole text into memory and
 * hand it to ParseText, which feeds an ObjReader line by line: positions, uvs and normals pile up
 * in lists, and faces become triangles of corner numbers. Build then merges equal corners into
 * vertices and translates the triangles. Indices are checked against the lists as read so far, so
 * a face must come after the data it names.
 */
#include "platform/render/ObjLoader.h"

#include "platform/core/NumberText.h"

#include <array>
#include <cctype>
#include <charconv>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string_view>
#include <unordered_map>

namespace whittle {
namespace {
// A newline is not listed because ParseText has already cut the lines; '\r' counts as a space, so
// files with CRLF line ends read the same.
bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f'; }

// The words of one line, read in place.
struct Words {
    // The part of the line not read yet. Numbers reads straight from it, without going through
    // Next.
    std::string_view rest;
    bool Next(std::string_view& word) {
        size_t begin = 0;
        while (begin < rest.size() && IsSpace(rest[begin])) ++begin;
        size_t end = begin;
        while (end < rest.size() && !IsSpace(rest[end])) ++end;
        word = rest.substr(begin, end - begin);
        rest.remove_prefix(end);
        return !word.empty();
    }
};

// Reads a plain decimal number from the front of `text`, as a stream reads one: spaces first, a
// leading '+' allowed, "inf" and "nan" not numbers; what follows the number is left in `text`.
template <class T>
bool ParseFront(std::string_view& text, T& value) {
    while (!text.empty() && IsSpace(text[0])) text.remove_prefix(1);
    // The '+' is dropped first, so "+-3" has to be refused here or it would read as -3.
    if (!text.empty() && text[0] == '+') {
        text.remove_prefix(1);
        if (!text.empty() && text[0] == '-') return false;
    }
    // The first character after an optional '-' must be a digit or a dot, which keeps "inf" and
    // "nan" away from NumberText::Read.
    const size_t first = !text.empty() && text[0] == '-' ? 1 : 0;
    if (first >= text.size() || !(std::isdigit(static_cast<unsigned char>(text[first])) || text[first] == '.'))
        return false;
    const auto [stop, error] = NumberText::Read(text.data(), text.data() + text.size(), value);
    if (error != std::errc()) return false;
    text.remove_prefix(static_cast<size_t>(stop - text.data()));
    return true;
}

// The common index: up to nine digits and nothing else, read without the general parser.
bool PlainDigits(std::string_view text, long& value) {
    // Nine digits reach at most 999999999, so v fits even a 32-bit long. Empty text would give 0
    // and true; Index handles empty text before it calls this.
    if (text.size() > 9) return false;
    long v = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return false;
        v = v * 10 + (c - '0');
    }
    value = v;
    return true;
}

// All of `text` as one number.
template <class T>
bool ParseWhole(std::string_view text, T& value) {
    // "12x" is refused: 12 is read, but "x" is left over.
    return ParseFront(text, value) && text.empty();
}

using CornerKey = std::array<int, 3>;  // (v, vt, vn), 0-based, -1 when absent

// Folds the three indices into one 64-bit number. Different triples may share a hash; the map
// still compares whole keys, so a clash costs only time.
struct CornerKeyHash {
    size_t operator()(const CornerKey& k) const {
        return std::hash<uint64_t>()((static_cast<uint64_t>(k[0]) << 32) ^ (static_cast<uint64_t>(k[1]) << 16) ^
                                     static_cast<uint64_t>(static_cast<uint32_t>(k[2])));
    }
};

// Holds the state of one reading: Statement fills the lists, and Build uses them once at the end.
// Triangles refer to corners, not vertices, because which corners can share a vertex is known only
// after the last face.
struct ObjReader {
    std::string fileName;
    // Counted up by ParseText before each Statement, so the first line is 1 and Fail names the
    // line being read.
    int line = 0;
    std::vector<vec3> positions, normals;
    std::vector<vec2> uvs;
    std::vector<CornerKey> corners;   // every face corner, in file order
    std::vector<uint32_t> triangles;  // indices into corners
    std::vector<uint32_t> polygon;    // scratch: one face's corners

    [[noreturn]] void Fail(const std::string& problem) const {
        throw std::runtime_error(fileName + ":" + std::to_string(line) + ": " + problem);
    }

    template <int N>
    glm::vec<N, float> Numbers(Words& words, const char* what) {
        // Fewer than N numbers is an error, but extra ones are ignored: "v 1 2 3 1" gives (1, 2,
        // 3).
        glm::vec<N, float> v(0);
        for (int i = 0; i < N; ++i)
            if (!ParseFront(words.rest, v[i]))
                Fail(std::string("expected ") + std::to_string(N) + " numbers after '" + what + "'");
        return v;
    }

    // An index as written (1-based, or negative from the end) to a 0-based one; -1 when absent.
    int Index(std::string_view text, size_t count, const char* what) const {
        if (text.empty()) return -1;
        long i = 0;
        if (!PlainDigits(text, i) && !ParseWhole(text, i))
            Fail(std::string("bad ") + what + " index '" + std::string(text) + "'");
        // With 8 entries so far, 3 becomes 2 and -1 becomes 7, the latest entry; 9 and -9 become 8
        // and -1, and both fail the range check.
        long resolved = i > 0 ? i - 1 : static_cast<long>(count) + i;
        if (i == 0 || resolved < 0 || resolved >= static_cast<long>(count))
            Fail(std::string(what) + " index " + std::string(text) + " is out of range (there are " +
                 std::to_string(count) + ")");
        return static_cast<int>(resolved);
    }

    // "v", "v/vt", "v//vn" or "v/vt/vn" of plain in-range digits, read in one pass; anything else
    // (signs, spaces, faults) is left to the careful reading below.
    bool PlainCorner(std::string_view word, CornerKey& key) const {
        const size_t counts[3] = {positions.size(), uvs.size(), normals.size()};
        key = {-1, -1, -1};
        size_t part = 0, digits = 0;
        long value = 0;
        // Ends one part of the word. An empty part is allowed for vt and vn, which stay -1, but
        // not for v: "5//7" gives (4, -1, 6). A bad part returns false rather than failing, so
        // that Corner reads the word again and reports the exact fault.
        auto close = [&] {
            if (digits == 0) return part != 0;
            if (digits > 9 || value == 0 || value > static_cast<long>(counts[part])) return false;
            key[part] = static_cast<int>(value - 1);
            return true;
        };
        for (char c : word) {
            if (c >= '0' && c <= '9') {
                value = value * 10 + (c - '0');
                ++digits;
            } else if (c == '/' && part < 2) {
                if (!close()) return false;
                ++part, digits = 0, value = 0;
            } else {
                return false;
            }
        }
        // No '/' follows the last part, so it is closed here.
        return close();
    }

    // Stores one face corner and returns its place in corners. Equal corners are stored again each
    // time; VertexOfEachCorner joins them later.
    uint32_t Corner(std::string_view word) {
        CornerKey plain;
        if (PlainCorner(word, plain)) {
            corners.push_back(plain);
            return static_cast<uint32_t>(corners.size() - 1);
        }
        std::string_view parts[3];
        size_t part = 0, start = 0;
        // Runs one step past the end so that the last part is cut too: "-1/2" gives "-1", "2" and
        // an empty third part, which Index turns into -1.
        for (size_t i = 0; i <= word.size(); ++i) {
            if (i < word.size() && word[i] != '/') continue;
            if (part > 2) Fail("bad face corner '" + std::string(word) + "'");
            parts[part++] = word.substr(start, i - start);
            start = i + 1;
        }
        const CornerKey key = {Index(parts[0], positions.size(), "vertex"), Index(parts[1], uvs.size(), "uv"),
                               Index(parts[2], normals.size(), "normal")};
        if (key[0] < 0) Fail("face corner '" + std::string(word) + "' has no vertex index");
        corners.push_back(key);
        return static_cast<uint32_t>(corners.size() - 1);
    }

    void Face(Words& words) {
        polygon.clear();
        std::string_view word;
        while (words.Next(word)) polygon.push_back(Corner(word));
        if (polygon.size() < 3) Fail("a face needs at least 3 corners, found " + std::to_string(polygon.size()));
        // A fan around the first corner keeps the winding: corners 0 1 2 3 give (0, 1, 2) and (0,
        // 2, 3).
        for (size_t i = 1; i + 1 < polygon.size(); ++i)
            triangles.insert(triangles.end(), {polygon[0], polygon[i], polygon[i + 1]});
    }

    void Statement(std::string_view text) {
        Words words{text};
        std::string_view keyword;
        if (!words.Next(keyword) || keyword[0] == '#') return;
        // By length and letters: the string compare is a call for every line.
        const bool one = keyword.size() == 1, two = keyword.size() == 2 && keyword[0] == 'v';
        if (one && keyword[0] == 'v') positions.push_back(Numbers<3>(words, "v"));
        else if (two && keyword[1] == 't') uvs.push_back(Numbers<2>(words, "vt"));
        else if (two && keyword[1] == 'n') normals.push_back(Numbers<3>(words, "vn"));
        else if (one && keyword[0] == 'f') Face(words);
    }

    // When every position is used, each with one uv and one normal, the mesh keeps the file's
    // vertex order: corner i of the file is vertex v. Else vertices come in order of first use.
    std::vector<uint32_t> VertexOfEachCorner(std::vector<CornerKey>& vertexKeys) const {
        // -2 marks a position no corner has used yet, distinct from -1 for an absent uv or normal.
        std::vector<CornerKey> byPosition(positions.size(), CornerKey{-2, -2, -2});
        bool fileOrder = true;
        for (const CornerKey& k : corners) {
            CornerKey& seen = byPosition[k[0]];
            // The first corner at a position sets its triple. A later one with another uv or
            // normal needs a second vertex there, which file order cannot give.
            if (seen[0] == -2) seen = k;
            else if (seen[0] != k[0] || seen[1] != k[1] || seen[2] != k[2]) fileOrder = false;  // inline, not memcmp
        }
        for (const CornerKey& k : byPosition) fileOrder &= k[0] != -2;
        std::vector<uint32_t> vertexOf(corners.size());
        if (fileOrder) {
            vertexKeys = std::move(byPosition);
            for (size_t c = 0; c < corners.size(); ++c) vertexOf[c] = static_cast<uint32_t>(corners[c][0]);
            return vertexOf;
        }
        std::unordered_map<CornerKey, uint32_t, CornerKeyHash> vertexOfKey;
        vertexOfKey.reserve(corners.size());
        for (size_t c = 0; c < corners.size(); ++c) {
            // The number offered is the next free vertex, and emplace keeps the old one if the
            // triple is known, so it->second is right either way. Three corners with triples A, B,
            // A get vertices 0, 1, 0.
            auto [it, isNew] = vertexOfKey.emplace(corners[c], static_cast<uint32_t>(vertexKeys.size()));
            if (isNew) vertexKeys.push_back(corners[c]);
            vertexOf[c] = it->second;
        }
        return vertexOf;
    }

    Mesh Build() const {
        std::vector<CornerKey> vertexKeys;
        const std::vector<uint32_t> vertexOf = VertexOfEachCorner(vertexKeys);
        Mesh mesh;
        mesh.vertices.reserve(vertexKeys.size());
        mesh.uv.reserve(vertexKeys.size());
        mesh.normals.reserve(vertexKeys.size());
        bool anyNormal = false;
        for (const CornerKey& k : vertexKeys) {
            mesh.vertices.push_back(positions[k[0]]);
            mesh.uv.push_back(k[1] >= 0 ? uvs[k[1]] : vec2(0));
            mesh.normals.push_back(k[2] >= 0 ? normals[k[2]] : vec3(0));
            anyNormal |= k[2] >= 0;
        }
        mesh.subMeshes.resize(1);
        mesh.subMeshes[0].reserve(triangles.size());
        for (uint32_t c : triangles) mesh.subMeshes[0].push_back(vertexOf[c]);
        // Needs the vertices and the sub-mesh filled above. One corner that names a normal is
        // enough to keep the file's normals instead.
        if (!anyNormal) mesh.RecalculateNormals();
        return mesh;
    }
};
Mesh ParseText(std::string_view text, const std::string& fileName) {
    ObjReader r;
    r.fileName = fileName;
    for (size_t start = 0; start < text.size();) {
        size_t end = text.find('\n', start);
        // The last line may end without a newline.
        if (end == std::string::npos) end = text.size();
        ++r.line;
        r.Statement(text.substr(start, end - start));
        start = end + 1;
    }
    // Known only after the whole text is read, so this message carries no line number.
    if (r.triangles.empty()) throw std::runtime_error(fileName + ": the file has no faces");
    Mesh mesh = r.Build();
    mesh.RecalculateBounds();
    mesh.name = std::filesystem::path(fileName).stem().string();
    return mesh;
}
}  // namespace

Mesh ObjLoader::Parse(std::istream& in, const std::string& fileName) {
    std::ostringstream text;
    text << in.rdbuf();
    const std::string whole = text.str();
    return ParseText(whole, fileName);
}

Mesh ObjLoader::Load(const std::filesystem::path& file) {
    // Binary mode makes the size from tellg agree with the bytes that read delivers.
    std::ifstream in(file, std::ios::binary);
    if (!in) throw std::runtime_error(file.string() + ": cannot open the file");
    std::string text;
    in.seekg(0, std::ios::end);
    const std::streamoff size = in.tellg();
    in.seekg(0, std::ios::beg);
    // tellg gives -1 on failure; then, as for an empty file, text stays empty and ParseText
    // reports that there are no faces.
    if (size > 0) {
        text.resize(static_cast<size_t>(size));
        in.read(text.data(), size);
        // After a short read this cuts off the zero bytes that resize had put at the end.
        text.resize(static_cast<size_t>(in.gcount()));
    }
    return ParseText(text, file.string());
}

}  // namespace whittle
