#pragma once
#include <vector>

#include "platform/core/Math.h"
#include "platform/render/Mesh.h"

namespace whittle {

// A ribbed ellipsoid (poles on y, ribs running pole to pole) with one blend shape per dent:
// at weight 100 shape k pushes the surface within `dentAngle` degrees of direction k in by
// `dentDepth`, deepest at the centre. A piece to be carved.
class DentedMesh {
public:
    struct Options {
        vec3 radii{0.5f};
        int ribs = 0;
        float ribDepth = 0;  // share of the radius a rib's groove takes away, 0 to 1
        std::vector<vec3> dents;
        float dentAngle = 25;  // degrees
        float dentDepth = 0.1f;
        int segments = 32;
        int rings = 24;
    };

    static Mesh Make(const Options& options);

private:
    static void Rib(Mesh& mesh, int ribs, float depth);
    static BlendShape Dent(const Mesh& base, const vec3& direction, float angle, float depth);
    // Smooth normals that ignore the seam's repeated vertices.
    static std::vector<vec3> WeldedNormals(const Mesh& mesh);
};

}  // namespace whittle
