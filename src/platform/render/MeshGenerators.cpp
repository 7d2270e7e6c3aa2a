/*
 * Builds box, flat and round meshes, each with one triangle list, normals, texture coordinates and
 * bounds. Round shapes start as a profile of radius against height, which Revolve turns about the
 * y axis into rings of vertices. Profiles must run from top to bottom, because the winding faces
 * outward only in that order. Revolution then puts its rings in the caller's order, closes the
 * ends and turns the shape onto the x axis. Triangles are wound so that the cross product of their
 * first two edges points along the stored normals, which is also how Mesh::RecalculateNormals
 * takes a face's direction.
 */
#include "platform/render/MeshGenerators.h"

#include <algorithm>
#include <cmath>

namespace whittle {
namespace {
constexpr float kTau = 2 * Math::kPi;

// A point of a profile turned about the y axis: distance from the axis, height, and the
// outward normal in the (radius, height) plane.
struct ProfilePoint {
    float radius, height;
    vec2 normal;
    bool joinsNext = true;  // false: a hard edge, no band to the next point
};

// a-b along one row, c-d the same on the next row; a collapsed row (a pole) adds no sliver.
void AddGridTriangles(std::vector<uint32_t>& tris, uint32_t a, uint32_t b, uint32_t c, uint32_t d,
                      bool firstRowCollapsed = false, bool secondRowCollapsed = false) {
    // On a collapsed row a and b are the same point, so this triangle would have no area; the same
    // goes for c and d below.
    if (!firstRowCollapsed) tris.insert(tris.end(), {a, b, c});
    if (!secondRowCollapsed) tris.insert(tris.end(), {b, d, c});
}

// Turns the profile about +y; each point becomes a ring of segments + 1 vertices.
Mesh Revolve(const std::vector<ProfilePoint>& profile, int segments) {
    Mesh m;
    segments = std::max(segments, 3);
    float total = 0;
    std::vector<float> along(profile.size(), 0);
    for (size_t i = 1; i < profile.size(); ++i) {
        // Texture v follows the distance walked along the profile, so bands of unequal height are
        // not squeezed. Repeated points at a hard edge add 0 and share one v.
        total += std::hypot(profile[i].radius - profile[i - 1].radius, profile[i].height - profile[i - 1].height);
        along[i] = total;
    }
    for (size_t i = 0; i < profile.size(); ++i) {
        const ProfilePoint& p = profile[i];
        // The last vertex repeats the first one's position but has u = 1; without it the final
        // segment would run the texture backwards from near 1 to 0.
        for (int s = 0; s <= segments; ++s) {
            float angle = kTau * s / segments;
            vec3 radial(std::cos(angle), 0, std::sin(angle));
            m.vertices.push_back(radial * p.radius + vec3(0, p.height, 0));
            m.normals.push_back(glm::normalize(radial * p.normal.x + vec3(0, p.normal.y, 0)));
            m.uv.emplace_back(static_cast<float>(s) / segments, total > 0 ? 1 - along[i] / total : 0);
        }
    }
    std::vector<uint32_t> tris;
    const uint32_t stride = segments + 1;
    for (size_t i = 0; i + 1 < profile.size(); ++i) {
        if (!profile[i].joinsNext) continue;
        for (int s = 0; s < segments; ++s) {
            uint32_t a = i * stride + s;
            // The tolerance is needed because the sine of a float pi is about -9e-8, so the bottom
            // pole of a unit arc is not exactly 0.
            AddGridTriangles(tris, a, a + 1, a + stride, a + stride + 1, std::fabs(profile[i].radius) < 1e-6f,
                             std::fabs(profile[i + 1].radius) < 1e-6f);
        }
    }
    m.subMeshes.push_back(std::move(tris));
    m.RecalculateBounds();
    return m;
}

// The two halves of a sphere's profile, from the top pole to the bottom one.
void AddArc(std::vector<ProfilePoint>& profile, float radius, float centreHeight, float fromAngle, float toAngle,
            int steps) {
    for (int i = 0; i <= steps; ++i) {
        // Angles are measured from +y: 0 is the top pole, pi / 2 the equator. The steps must be at
        // least 1.
        float a = fromAngle + (toAngle - fromAngle) * i / steps;
        vec2 n(std::sin(a), std::cos(a));
        profile.push_back({radius * n.x, centreHeight + radius * n.y, n});
    }
}

// Maps +y onto +x (a quarter turn about z), keeping the winding.
void TurnYOntoX(Mesh& m) {
    auto turn = [](const vec3& v) { return vec3(v.y, -v.x, v.z); };
    for (vec3& v : m.vertices) v = turn(v);
    for (vec3& n : m.normals) n = turn(n);
    m.RecalculateBounds();
}
}  // namespace

Mesh MeshGenerators::Cube(const vec3& size) {
    Mesh m;
    m.name = "Cube";
    const vec3 faces[6] = {{0, 0, -1}, {0, 0, 1}, {1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}};
    const vec3 ups[6] = {{0, 1, 0}, {0, 1, 0}, {0, 1, 0}, {0, 1, 0}, {0, 0, 1}, {0, 0, -1}};
    std::vector<uint32_t> tris;
    for (int f = 0; f < 6; ++f) {
        vec3 n = faces[f], v = ups[f], u = glm::cross(n, v);  // u right, v up, seen from outside
        uint32_t base = m.vertices.size();
        const vec2 corners[4] = {{-1, -1}, {-1, 1}, {1, 1}, {1, -1}};
        for (const vec2& c : corners) {
            // n, u and v lie on different axes, so their sum is a corner of a cube 2 wide. For the
            // +x face and size (2, 4, 6), corner (-1, -1) becomes (1, -2, -3). Corners are not
            // shared between faces, which keeps the normals flat.
            m.vertices.push_back((n + u * c.x + v * c.y) * 0.5f * size);
            m.normals.push_back(n);
            m.uv.push_back((c + vec2(1)) * 0.5f);
        }
        tris.insert(tris.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    }
    m.subMeshes.push_back(std::move(tris));
    m.RecalculateBounds();
    return m;
}

Mesh MeshGenerators::Sphere(float radius, int segments, int rings) {
    Mesh m = Ellipsoid(vec3(radius), segments, rings);
    m.name = "Sphere";
    return m;
}

Mesh MeshGenerators::Ellipsoid(const vec3& radii, int segments, int rings) {
    std::vector<ProfilePoint> profile;
    // The arc has radius 1 and is stretched afterwards, so Revolve's pole test does not depend on
    // the size asked for.
    AddArc(profile, 1, 0, 0, Math::kPi, std::max(rings, 2));
    Mesh m = Revolve(profile, segments);
    for (vec3& v : m.vertices) v *= radii;
    // Normals of a stretched surface scale by the inverse stretch.
    for (vec3& n : m.normals) n = glm::normalize(n / glm::max(radii, vec3(1e-6f)));
    // Revolve measured the bounds before the stretch.
    m.RecalculateBounds();
    m.name = "Ellipsoid";
    return m;
}

Mesh MeshGenerators::Cylinder(float radius, float height, int segments) {
    float h = height / 2;
    // Each rim point appears twice, once with the cap's normal and once with the side's, and no
    // band joins the pair. For radius 1 and height 2 the profile is 4 long, so v is 1 at the top
    // centre, 0.75 and 0.25 at the rims, and 0 at the bottom centre.
    std::vector<ProfilePoint> profile = {{0, h, {0, 1}},        {radius, h, {0, 1}, false},
                                         {radius, h, {1, 0}},   {radius, -h, {1, 0}, false},
                                         {radius, -h, {0, -1}}, {0, -h, {0, -1}}};
    Mesh m = Revolve(profile, segments);
    m.name = "Cylinder";
    return m;
}

Mesh MeshGenerators::Capsule(float radius, float height, int segments, int rings) {
    // The height includes both round ends: radius 0.5 and height 2 give 0.5, so the ends reach 1
    // and -1. The band between the two arcs forms the straight side. A height below twice the
    // radius gives a sphere.
    float straight = std::max(height / 2 - radius, 0.0f);
    int steps = std::max(rings, 2);
    std::vector<ProfilePoint> profile;
    AddArc(profile, radius, straight, 0, Math::kPi / 2, steps);
    AddArc(profile, radius, -straight, Math::kPi / 2, Math::kPi, steps);
    Mesh m = Revolve(profile, segments);
    m.name = "Capsule";
    return m;
}

Mesh MeshGenerators::Plane(const vec2& size, int subdivisions) {
    Mesh m;
    m.name = "Plane";
    int n = std::max(subdivisions, 1);
    for (int iz = 0; iz <= n; ++iz)
        for (int ix = 0; ix <= n; ++ix) {
            vec2 t(static_cast<float>(ix) / n, static_cast<float>(iz) / n);
            m.vertices.emplace_back((t.x - 0.5f) * size.x, 0, (t.y - 0.5f) * size.y);
            m.normals.emplace_back(0, 1, 0);
            m.uv.push_back(t);
        }
    std::vector<uint32_t> tris;
    for (int iz = 0; iz < n; ++iz)
        for (int ix = 0; ix < n; ++ix) {
            uint32_t a = iz * (n + 1) + ix;
            // The next row in z is passed before the next column in x, which makes the faces point
            // up. With n = 2, the cell at (1, 1) has a = 4 and uses vertices 4, 7, 5 and 8.
            AddGridTriangles(tris, a, a + n + 1, a + 1, a + n + 2);
        }
    m.subMeshes.push_back(std::move(tris));
    m.RecalculateBounds();
    return m;
}

Mesh MeshGenerators::Quad(const vec2& size) {
    Mesh m;
    m.name = "Quad";
    vec2 h = size * 0.5f;
    m.vertices = {{-h.x, -h.y, 0}, {-h.x, h.y, 0}, {h.x, h.y, 0}, {h.x, -h.y, 0}};
    m.normals.assign(4, vec3(0, 0, -1));
    m.uv = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    m.subMeshes.push_back({0, 1, 2, 0, 2, 3});
    m.RecalculateBounds();
    return m;
}

Mesh MeshGenerators::Revolution(const std::vector<float>& radii, float length, int segments) {
    std::vector<ProfilePoint> profile;
    const size_t n = radii.size();
    // Built about +y from the top (+x end after the turn) down; the rings come first.
    for (size_t i = 0; i < n; ++i) {
        size_t ring = n - 1 - i;
        float height = n > 1 ? length * (static_cast<float>(ring) / (n - 1) - 0.5f) : 0;
        float slope = 0;
        if (n > 1) {
            // The slope is taken between both neighbours, or from one side at an end ring. Radii
            // {1, 2} over length 1 give slope 1 and normal (0.71, -0.71), leaning towards the
            // narrow end. The length must not be 0 here, as it divides.
            size_t lo = ring > 0 ? ring - 1 : ring, hi = ring + 1 < n ? ring + 1 : ring;
            slope = (radii[hi] - radii[lo]) / (length * (hi - lo) / (n - 1));
        }
        profile.push_back({radii[ring], height, glm::normalize(vec2(1, -slope))});
    }
    // Revolve wants the profile top to bottom, so ring 0 ends up last; flip the ring order back.
    Mesh m = Revolve(profile, segments);
    // Must match the segment clamp in Revolve, or the ring offsets below would be wrong.
    const uint32_t stride = std::max(segments, 3) + 1;
    Mesh ordered = m;
    for (size_t i = 0; i < n; ++i)
        for (uint32_t s = 0; s < stride; ++s) {
            size_t from = (n - 1 - i) * stride + s, to = i * stride + s;
            ordered.vertices[to] = m.vertices[from];
            ordered.normals[to] = m.normals[from];
            ordered.uv[to] = m.uv[from];
        }
    // Indices move with their vertices, so the triangles and their winding stay as they were. With
    // 3 rings and a stride of 4, vertex 1 becomes 9.
    auto mapIndex = [&](uint32_t v) { return static_cast<uint32_t>((n - 1 - v / stride) * stride + v % stride); };
    for (uint32_t& v : ordered.subMeshes[0]) v = mapIndex(v);
    // End caps: a centre vertex and a copy of the end ring facing along the axis.
    auto addCap = [&](size_t ring, float direction) {
        // Caps are appended after the rings, so ring r still starts at r * stride. The rim is
        // copied because its side vertices need different normals.
        uint32_t centre = ordered.vertices.size();
        float height = n > 1 ? length * (static_cast<float>(ring) / (n - 1) - 0.5f) : 0;
        ordered.vertices.emplace_back(0, height, 0);
        ordered.normals.emplace_back(0, direction, 0);
        ordered.uv.emplace_back(0.5f, 0.5f);
        for (uint32_t s = 0; s < stride; ++s) {
            ordered.vertices.push_back(ordered.vertices[ring * stride + s]);
            ordered.normals.emplace_back(0, direction, 0);
            float angle = kTau * s / (stride - 1);
            ordered.uv.emplace_back(0.5f + 0.5f * std::cos(angle), 0.5f + 0.5f * std::sin(angle));
        }
        auto& tris = ordered.subMeshes[0];
        for (uint32_t s = 0; s + 1 < stride; ++s) {
            uint32_t a = centre + 1 + s, b = a + 1;
            // The angle grows from +x towards +z, so centre, b, a faces +y and the other order
            // faces -y.
            if (direction > 0) tris.insert(tris.end(), {centre, b, a});
            else tris.insert(tris.end(), {centre, a, b});
        }
    };
    if (n > 0) {
        addCap(0, -1);
        addCap(n - 1, 1);
    }
    // Turned last, since the caps are also built about y. The last ring ends up at +x and segment
    // 0 at -y.
    TurnYOntoX(ordered);
    ordered.name = "Revolution";
    return ordered;
}

Mesh MeshGenerators::LatheBlank(float radius, float length, int rings, int segments) {
    // One ring would have no side, only two caps at the same place, so at least two are made.
    Mesh m = Revolution(std::vector<float>(std::max(rings, 2), radius), length, segments);
    m.name = "LatheBlank";
    return m;
}

}  // namespace whittle
