#pragma once
#include <memory>

#include "platform/core/Component.h"
#include "platform/render/Mesh.h"

namespace whittle {

// The mesh an object shows. `sharedMesh` may be shared with other objects and is never changed;
// the first call to mesh() gives this object its own copy, which it shows from then on.
class MeshFilter : public Component {
public:
    std::shared_ptr<Mesh> sharedMesh;

    Mesh& mesh();
    bool hasOwnMesh() const { return own_; }

private:
    bool own_ = false;
};

}  // namespace whittle
