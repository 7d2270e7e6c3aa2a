#pragma once
#include <algorithm>
#include <cmath>
#include <iterator>
#include <map>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "platform/core/Math.h"
#include "platform/render/Mesh.h"

namespace whittle::test {

// Closed meshes for cutting, and the measures that tell a good cut from a bad one.
struct SliceTestMeshes {
    // Volume enclosed by the triangles, positive when they wind clockwise seen from outside.
    static double Volume(const Mesh& mesh) {
        double sum = 0;
        const auto tris = mesh.AllTriangles();
        for (size_t t = 0; t + 2 < tris.size(); t += 3) {
            const glm::dvec3 a = mesh.vertices[tris[t]], b = mesh.vertices[tris[t + 1]], c = mesh.vertices[tris[t + 2]];
            sum += glm::dot(a, glm::cross(b, c)) / 6.0;
        }
        return sum;
    }

    // Directed edges between welded positions (corners within 1e-4 are one) whose reverse does
    // not appear exactly as often: an empty list means the surface is closed and consistently wound.
    static std::vector<std::pair<int, int>> OpenEdges(const Mesh& mesh) {
        return UnpairedEdges(mesh, WeldedIds(mesh.vertices, 2e-6));
    }

    // The same between exact positions: corners meet only where they are the very same point.
    static std::vector<std::pair<int, int>> ExactlyOpenEdges(const Mesh& mesh) {
        return UnpairedEdges(mesh, ExactIds(mesh.vertices));
    }

    // Directed edges, between corners of the same id, not matched by exactly one edge back.
    static std::vector<std::pair<int, int>> UnpairedEdges(const Mesh& mesh, const std::vector<int>& id) {
        std::vector<std::pair<int, int>> directed;
        const auto tris = mesh.AllTriangles();
        for (size_t t = 0; t + 2 < tris.size(); t += 3)
            for (int e = 0; e < 3; ++e) {
                int a = id[tris[t + e]], b = id[tris[t + (e + 1) % 3]];
                if (a != b) directed.emplace_back(a, b);
            }
        std::vector<std::pair<int, int>> back;
        for (const auto& [a, b] : directed) back.emplace_back(b, a);
        std::sort(directed.begin(), directed.end());
        std::sort(back.begin(), back.end());
        std::vector<std::pair<int, int>> open;
        std::set_symmetric_difference(directed.begin(), directed.end(), back.begin(), back.end(),
                                      std::back_inserter(open));
        for (size_t i = 1; i < directed.size(); ++i)
            if (directed[i] == directed[i - 1]) open.push_back(directed[i]);  // used twice the same way
        return open;
    }

    static std::vector<int> ExactIds(const std::vector<vec3>& points) {
        auto less = [](const vec3& a, const vec3& b) { return std::tie(a.x, a.y, a.z) < std::tie(b.x, b.y, b.z); };
        std::map<vec3, int, decltype(less)> ids(less);
        std::vector<int> id(points.size());
        for (size_t i = 0; i < points.size(); ++i)
            id[i] = ids.try_emplace(points[i], static_cast<int>(ids.size())).first->second;
        return id;
    }

    // Moves every corner onto the first one within a hair of it, so that generated seams and poles
    // meet exactly.
    static Mesh ExactlyClosed(Mesh mesh) {
        const std::vector<int> id = WeldedIds(mesh.vertices, 2e-6);
        std::vector<vec3> first(mesh.vertices.size());
        std::vector<bool> seen(mesh.vertices.size(), false);
        for (size_t i = 0; i < mesh.vertices.size(); ++i) {
            if (!seen[id[i]]) first[id[i]] = mesh.vertices[i];
            seen[id[i]] = true;
            mesh.vertices[i] = first[id[i]];
        }
        mesh.RecalculateBounds();
        return mesh;
    }

    static std::vector<int> WeldedIds(const std::vector<vec3>& points, double tolerance) {
        std::unordered_map<long long, std::vector<int>> cells;
        std::vector<int> ids(points.size());
        std::vector<glm::dvec3> kept;
        auto key = [](long long x, long long y, long long z) {
            return (x * 73856093LL) ^ (y * 19349663LL) ^ (z * 83492791LL);
        };
        for (size_t i = 0; i < points.size(); ++i) {
            const glm::dvec3 p = points[i];
            const long long cx = std::llround(std::floor(p.x / tolerance)),
                            cy = std::llround(std::floor(p.y / tolerance)),
                            cz = std::llround(std::floor(p.z / tolerance));
            int found = -1;
            for (long long dx = -1; dx <= 1 && found < 0; ++dx)
                for (long long dy = -1; dy <= 1 && found < 0; ++dy)
                    for (long long dz = -1; dz <= 1 && found < 0; ++dz) {
                        auto it = cells.find(key(cx + dx, cy + dy, cz + dz));
                        if (it == cells.end()) continue;
                        for (int k : it->second)
                            if (glm::length(kept[k] - p) <= tolerance) {
                                found = k;
                                break;
                            }
                    }
            if (found < 0) {
                found = static_cast<int>(kept.size());
                kept.push_back(p);
                cells[key(cx, cy, cz)].push_back(found);
            }
            ids[i] = found;
        }
        return ids;
    }

    // Turns every triangle whose face normal disagrees with its first corner's vertex normal.
    static void OrientByNormals(Mesh& mesh) {
        auto& tris = mesh.subMeshes[0];
        for (size_t t = 0; t + 2 < tris.size(); t += 3) {
            const vec3 a = mesh.vertices[tris[t]], b = mesh.vertices[tris[t + 1]], c = mesh.vertices[tris[t + 2]];
            if (glm::dot(glm::cross(b - a, c - a), mesh.normals[tris[t]]) < 0) std::swap(tris[t + 1], tris[t + 2]);
        }
        mesh.RecalculateBounds();
    }

    // A ring about the y axis with its seams repeated, as generated meshes have them.
    static Mesh Torus(float major, float minor, int segments, int sides) {
        Mesh m;
        for (int i = 0; i <= segments; ++i)
            for (int j = 0; j <= sides; ++j) {
                const float theta = 2 * Math::kPi * i / segments, phi = 2 * Math::kPi * j / sides;
                const vec3 radial(std::cos(theta), 0, std::sin(theta));
                const vec3 n = radial * std::cos(phi) + vec3(0, std::sin(phi), 0);
                m.vertices.push_back(radial * major + n * minor);
                m.normals.push_back(n);
                m.uv.emplace_back(float(i) / segments, float(j) / sides);
            }
        std::vector<uint32_t> tris;
        for (int i = 0; i < segments; ++i)
            for (int j = 0; j < sides; ++j) {
                const uint32_t a = i * (sides + 1) + j, b = a + 1, c = a + sides + 1, d = c + 1;
                tris.insert(tris.end(), {a, b, c, b, d, c});
            }
        m.subMeshes.push_back(std::move(tris));
        OrientByNormals(m);
        return m;
    }

    // A cone on the y axis, its base at y = 0 and its apex at y = height, every corner shared by
    // the faces that meet there.
    static Mesh Cone(float radius, float height, int segments) {
        Mesh m;
        auto add = [&](vec3 p, vec3 n) {
            m.vertices.push_back(p);
            m.normals.push_back(n);
            m.uv.emplace_back(p.x, p.z);
            return static_cast<uint32_t>(m.vertices.size() - 1);
        };
        const uint32_t apex = add(vec3(0, height, 0), vec3(0, 1, 0)), centre = add(vec3(0), vec3(0, -1, 0));
        for (int i = 0; i < segments; ++i) {
            const float angle = 2 * Math::kPi * i / segments;
            add(vec3(radius * std::cos(angle), 0, radius * std::sin(angle)), vec3(std::cos(angle), 0, std::sin(angle)));
        }
        std::vector<uint32_t> tris;
        for (int i = 0; i < segments; ++i) {
            const uint32_t a = 2 + i, b = 2 + (i + 1) % segments;
            tris.insert(tris.end(), {apex, a, b, centre, a, b});
        }
        m.subMeshes.push_back(std::move(tris));
        OrientByNormals(m);
        return m;
    }

    // A U-shaped block: the outline below in the xy plane, from z = 0 to z = depth. The arms
    // stand up from x 0..1 and 2..3, joined by the bar y 0..1.
    static Mesh UBlock(float depth) {
        const std::vector<vec2> outline{{0, 0}, {3, 0}, {3, 3}, {2, 3}, {2, 1}, {1, 1}, {1, 3}, {0, 3}};
        const std::vector<uint32_t> face{0, 1, 4, 0, 4, 5, 1, 2, 3, 1, 3, 4, 0, 5, 6, 0, 6, 7};
        Mesh m;
        std::vector<uint32_t> tris;
        auto add = [&](vec3 p, vec3 n) {
            m.vertices.push_back(p);
            m.normals.push_back(n);
            m.uv.emplace_back(p.x / 3, p.y / 3);
            return static_cast<uint32_t>(m.vertices.size() - 1);
        };
        for (float z : {0.0f, depth}) {
            const vec3 n(0, 0, z == 0 ? -1 : 1);
            const uint32_t base = static_cast<uint32_t>(m.vertices.size());
            for (const vec2& p : outline) add(vec3(p, z), n);
            for (uint32_t k : face) tris.push_back(base + k);
        }
        for (size_t i = 0; i < outline.size(); ++i) {
            const vec2 p = outline[i], q = outline[(i + 1) % outline.size()];
            const vec3 n = glm::normalize(vec3(q.y - p.y, p.x - q.x, 0));
            const uint32_t a = add(vec3(p, 0), n), b = add(vec3(q, 0), n), c = add(vec3(q, depth), n),
                           d = add(vec3(p, depth), n);
            tris.insert(tris.end(), {a, b, c, a, c, d});
        }
        m.subMeshes.push_back(std::move(tris));
        OrientByNormals(m);
        return m;
    }
};

}  // namespace whittle::test
