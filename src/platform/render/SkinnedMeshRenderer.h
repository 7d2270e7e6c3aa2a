#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/Component.h"

namespace whittle {

class Material;
class Mesh;

// A mesh with blend shapes, each weighted 0 to 100. The shaped result goes into the object's
// MeshFilter own mesh, which the object's MeshRenderer draws; it is baked again only after a
// weight or the mesh changed, once per frame.
class SkinnedMeshRenderer : public Component {
public:
    std::shared_ptr<Mesh> sharedMesh;
    std::vector<std::shared_ptr<Material>> materials;

    void Awake() override;
    void Start() override;
    void Update() override;

    int blendShapeCount() const;
    // Clamped to 0..100; an index the mesh has no shape for is ignored.
    void SetBlendShapeWeight(int index, float weight);
    float GetBlendShapeWeight(int index) const;

    // Base vertices plus weight/100 of each shape's offsets; normals likewise, then normalised.
    void BakeMesh(Mesh& out) const;
    // Bakes into the object's own mesh now if anything changed since the last bake.
    void ApplyIfChanged();

private:
    void EnsureRenderer();
    void ShareMaterials();

    std::vector<float> weights_;
    std::shared_ptr<Mesh> bakedFrom_;  // a new or edited sharedMesh calls for a new bake
    uint64_t bakedVersion_ = 0;
    bool changed_ = true;
};

}  // namespace whittle
