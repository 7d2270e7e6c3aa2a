#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/slice/InfillConfiguration.h"
#include "platform/slice/MeshSlicer.h"
#include "platform/slice/SlicedEvent.h"

namespace whittle {

class MeshFilter;
class MeshRenderer;

// Lets its object's mesh be cut by a plane. The object itself becomes the piece on the side the
// normal points to (its mesh changed in place, so every reference to it stays good); the piece
// behind the plane is a new copy of the object as it was, beside it under the same parent. The
// cut faces show the first infill configuration's material and texture rectangle.
class Sliceable : public Component {
public:
    std::vector<InfillConfiguration> infillConfigurations;

    // Raised before Slice returns, with the piece behind the plane first.
    SlicedEvent OnSliced;

    // Cuts by the plane through a world point with a world normal; false, and nothing changed or
    // raised, when the plane does not cross the mesh.
    bool Slice(const vec3& worldPoint, const vec3& worldNormal);

private:
    MeshSlicer::Cap PrepareCap(const Mesh& mesh, MeshRenderer* renderer) const;
    Object& CopyAsItWas(MeshFilter& filter, Mesh firstMesh);
    static void FitColliders(Object& piece);
};

}  // namespace whittle
