#pragma once
#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

#include "platform/physics/internal/TriangleTree.h"

namespace whittle {

// The process's triangle trees, found again by their triangles: a collider that comes back (its
// object switched off and on, the same blank in the next level) takes its tree instead of
// building it again, and a mesh whose vertices only moved has its tree refitted. A tree found by
// its content was built afresh from it, so it is the tree a new build would give. Main thread only.
class TriangleTrees {
public:
    // The tree of `geometry`: the one already reading it, or `previous` refitted (and taken from
    // its holder) when only the vertices moved and nothing but that holder has it, or a kept one
    // built from the same triangles, or a new one.
    static std::shared_ptr<TriangleTree> For(const std::shared_ptr<const MeshGeometry>& geometry,
                                             std::shared_ptr<TriangleTree>& previous);

    // Every tree still being built is finished: before a ray, which Bullet casts past the calls
    // a tree can intercept.
    static void FinishBuilding();

private:
    struct Entry {
        std::weak_ptr<TriangleTree> tree;
        uint64_t contentKey = 0;  // of a built tree
        bool built = false;       // built from its geometry, not refitted
    };

    static uint64_t ContentKey(const MeshGeometry& g);
    static bool SameContent(const MeshGeometry& a, const MeshGeometry& b);
    static std::shared_ptr<TriangleTree> Reading(const std::shared_ptr<const MeshGeometry>& geometry);
    static std::shared_ptr<TriangleTree> BuiltFrom(const MeshGeometry& geometry, uint64_t key);
    static void Remember(const std::shared_ptr<TriangleTree>& tree, uint64_t key, bool built);
    static void Forget(const TriangleTree* tree);

    static std::vector<Entry> entries_;
    static std::deque<std::shared_ptr<TriangleTree>> recent_;  // kept while no collider holds them
};

}  // namespace whittle
