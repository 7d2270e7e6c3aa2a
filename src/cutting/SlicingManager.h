#pragma once
#include <vector>

#include "flow/PartManager.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace whittle {

class BendingController;
class CameraFollow;
class ElasticDeformer;
class MeshRenderer;

// The guided-slicing level part: runs its segments' controllers one after the other, then lets
// the rest of the piece drop, recolours it and sends it to inventory slot 7.
class SlicingManager : public PartManager {
public:
    static constexpr int kSlot = 7;

    Ref<CameraFollow> follow;
    Ref<Object> knife;
    std::vector<Ref<BendingController>> controllers;  // in cutting order
    int controlleri = 0;                              // the next controller to start
    Ref<BendingController> activeController;
    Ref<Object> lastObj;  // what remains of the piece after the last segment
    Ref<MeshRenderer> lastObjRenderer;
    Ref<Object> leaf;
    Ref<MeshRenderer> leafRenderer;
    Color color{1, 1, 1, 1};  // RGBA, each in [0, 1]
    Ref<ElasticDeformer> noseDeformer;

    void Start() override;

    void Activate() override;
    void Deactivate() override;
    void NextController();

private:
    Sequence NextPartStream();
};

}  // namespace whittle
