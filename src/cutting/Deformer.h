#pragma once
#include <memory>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/physics/MeshCollider.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"

namespace whittle {

// While the pointer is held, brings the piece's vertices near the touched point a fifth of the way
// closer to the same vertices of a target shape, and rebuilds the collider from the new shape.
class Deformer : public Component {
public:
    float distance = 0.1f;       // world units around the touched point; a vertex exactly this far stays
    std::shared_ptr<Mesh> last;  // the target: same vertices in the same order as the piece's mesh
    Ref<MeshFilter> meshFilter;
    Mesh* mesh = nullptr;  // the piece's own mesh, taken at each deformation
    Ref<MeshCollider> meshCollider;

    void Start() override;
    void Update() override;

    void Deform(const vec3& position);

    static constexpr float kRayLength = 100;
    static constexpr float kShare = 0.2f;
};

}  // namespace whittle
