/*
 * Shares triangle trees between colliders, trying the cheapest way first: a tree already reading
 * the same geometry object, then a refit of the caller's previous tree, then a tree built from
 * equal content, and last a new build. The entries hold trees weakly, while the short recent list
 * owns its trees and keeps them alive after their last collider has gone. Both lists are static,
 * so all callers share them.
 */
#include "platform/physics/internal/TriangleTrees.h"

#include <algorithm>
#include <cstring>

namespace whittle {
namespace {
// Enough for the blank of the next level and the pieces a level part switches off and on.
constexpr size_t kRecentTrees = 4;

uint64_t Mix(uint64_t key, const void* data, size_t bytes) {
    const auto* p = static_cast<const unsigned char*>(data);
    size_t i = 0;
    for (; i + 8 <= bytes; i += 8) {
        uint64_t word;
        // Copied because the data need not be aligned for an 8-byte read.
        std::memcpy(&word, p + i, 8);
        key = (key ^ word) * 0x100000001b3ull;
        // Multiplication carries changes only towards the high bits; the shift brings them back
        // down.
        key ^= key >> 29;
    }
    // The tail goes in byte by byte: 12 bytes make one word and four single steps.
    for (; i < bytes; ++i) key = (key ^ p[i]) * 0x100000001b3ull;
    return key;
}
}  // namespace

std::vector<TriangleTrees::Entry> TriangleTrees::entries_;
std::deque<std::shared_ptr<TriangleTree>> TriangleTrees::recent_;

uint64_t TriangleTrees::ContentKey(const MeshGeometry& g) {
    uint64_t key = Mix(0xcbf29ce484222325ull, g.positions.data(), g.positions.size() * sizeof(float));
    return Mix(key, g.indices.data(), g.indices.size() * sizeof(int));
}

// Bit for bit, so that a found tree is exactly the one these triangles would build.
bool TriangleTrees::SameContent(const MeshGeometry& a, const MeshGeometry& b) {
    return a.positions.size() == b.positions.size() && a.indices == b.indices &&
           std::memcmp(a.positions.data(), b.positions.data(), a.positions.size() * sizeof(float)) == 0;
}

std::shared_ptr<TriangleTree> TriangleTrees::Reading(const std::shared_ptr<const MeshGeometry>& geometry) {
    std::erase_if(entries_, [](const Entry& e) { return e.tree.expired(); });
    for (const Entry& e : entries_)
        if (auto tree = e.tree.lock(); tree->geometry == geometry) return tree;
    return nullptr;
}

std::shared_ptr<TriangleTree> TriangleTrees::BuiltFrom(const MeshGeometry& geometry, uint64_t key) {
    // The key only narrows the search; the full comparison decides, as different meshes can share
    // a key.
    for (const Entry& e : entries_)
        if (auto tree = e.tree.lock(); e.built && e.contentKey == key && SameContent(*tree->geometry, geometry))
            return tree;
    return nullptr;
}

void TriangleTrees::FinishBuilding() {
    for (const Entry& e : entries_)
        if (auto tree = e.tree.lock()) tree->shape->Ready();
}

void TriangleTrees::Remember(const std::shared_ptr<TriangleTree>& tree, uint64_t key, bool built) {
    entries_.push_back({tree, key, built});
    recent_.push_back(tree);
    // A fifth tree pushes out the oldest, which is freed unless a collider still holds it.
    if (recent_.size() > kRecentTrees) recent_.pop_front();
}

void TriangleTrees::Forget(const TriangleTree* tree) {
    std::erase_if(entries_, [tree](const Entry& e) { return e.tree.lock().get() == tree; });
    std::erase_if(recent_, [tree](const auto& kept) { return kept.get() == tree; });
}

std::shared_ptr<TriangleTree> TriangleTrees::For(const std::shared_ptr<const MeshGeometry>& geometry,
                                                 std::shared_ptr<TriangleTree>& previous) {
    if (auto same = Reading(geometry)) return same;
    if (previous && TriangleTree::OnlyVerticesMoved(*previous->geometry, *geometry)) {
        const bool kept =
            std::any_of(recent_.begin(), recent_.end(), [&](const auto& tree) { return tree == previous; });
        // Held by its one holder alone (and perhaps the recent list): nobody else reads it.
        if (previous.use_count() == 1 + (kept ? 1 : 0)) {
            // Leaves the caller's previous empty. The old entry is forgotten before the refit, as
            // its key describes the old vertices.
            std::shared_ptr<TriangleTree> tree = std::move(previous);
            Forget(tree.get());
            tree->Refit(geometry);
            // A refitted tree keeps its old layout, unlike a fresh build, so built is false and
            // BuiltFrom passes over it. Reading can still find it by its geometry.
            Remember(tree, 0, false);
            return tree;
        }
    }
    const uint64_t key = ContentKey(*geometry);
    if (auto found = BuiltFrom(*geometry, key)) return found;
    auto tree = std::make_shared<TriangleTree>(geometry);
    Remember(tree, key, true);
    return tree;
}

}  // namespace whittle
