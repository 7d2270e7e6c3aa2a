#pragma once
#include <cmath>
#include <map>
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
        std::vector<int> weld = WeldedIds(mesh.vertices, 2e-6);
        std::map<std::pair<int, int>, int> directed;
        const auto tris = mesh.AllTriangles();
        for (size_t t = 0; t + 2 < tris.size(); t += 3)
            for (int e = 0; e < 3; ++e) {
                int a = weld[tris[t + e]], b = weld[tris[t + (e + 1) % 3]];
                if (a != b) ++directed[{a, b}];
            }
        std::vector<std::pair<int, int>> open;
        for (const auto& [edge, count] : directed) {
            auto back = directed.find({edge.second, edge.first});
            if (count != 1 || back == directed.end() || back->second != 1) open.push_back(edge);
        }
        return open;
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
            const long long cx = std::llround(std::floor(p.x / tolerance)), cy = std::llround(std::floor(p.y / tolerance)),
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
