#pragma once
#include <memory>
#include <vector>

#include "platform/core/Math.h"
#include "platform/render/Mesh.h"

namespace whittle {

// Meshes made by code. Triangles wind clockwise seen from outside, so a face's normal is
// cross(b - a, c - a). Every mesh has normals, uvs and its bounds.
class MeshGenerators {
public:
    static Mesh Cube(const vec3& size = vec3(1));
    // Poles on the y axis.
    static Mesh Sphere(float radius = 0.5f, int segments = 24, int rings = 16);
    static Mesh Ellipsoid(const vec3& radii, int segments = 24, int rings = 16);
    // Along the y axis, centred on the origin, with closed ends.
    static Mesh Cylinder(float radius = 0.5f, float height = 2, int segments = 24);
    // Along the y axis; height includes the two half-spheres.
    static Mesh Capsule(float radius = 0.5f, float height = 2, int segments = 24, int rings = 8);
    // In the xz plane facing +y, cut into subdivisions x subdivisions squares.
    static Mesh Plane(const vec2& size = vec2(10), int subdivisions = 10);
    // In the xy plane facing -z (towards a camera looking along +z).
    static Mesh Quad(const vec2& size = vec2(1));

    // A closed solid of revolution about the x axis, centred on the origin: radii[i] is the
    // radius of ring i, the rings evenly spaced over `length`. Vertex layout: ring i owns
    // vertices [i * (segments + 1), (i + 1) * (segments + 1)), the seam vertex repeated; the
    // two end caps follow.
    static Mesh Revolution(const std::vector<float>& radii, float length, int segments = 32);
    // A turning blank: `rings` rings of one radius.
    static Mesh LatheBlank(float radius, float length, int rings, int segments = 32);
};

}  // namespace whittle
