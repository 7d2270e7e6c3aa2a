/*
 * Turns closed loops of points into triangles. Loops with fewer than three points or no area are
 * dropped, the rest become outer rings or holes by how deep they nest, and each hole is spliced
 * into its outer ring through a doubled cut. The single ring that results is ear-clipped, with a
 * grid of its concave corners to keep each test local. Both steps need the outer ring
 * counter-clockwise and holes clockwise, so rings are turned first and the triangles turned back
 * afterwards.
 */
#include "platform/slice/PolygonTriangulator.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace whittle {
namespace {
using dvec2 = glm::dvec2;
using Ring = std::vector<uint32_t>;

// Twice the signed area of abc, positive when c lies left of the line from a to b: (0,0), (1,0),
// (0,1) gives 1.
double Cross(const dvec2& a, const dvec2& b, const dvec2& c) {
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

double SignedArea(const std::vector<dvec2>& p, const Ring& ring) {
    double sum = 0;
    for (size_t i = 0, j = ring.size() - 1; i < ring.size(); j = i++)
        sum += p[ring[j]].x * p[ring[i]].y - p[ring[i]].x * p[ring[j]].y;
    return sum * 0.5;
}

bool Inside(const std::vector<dvec2>& p, const Ring& ring, const dvec2& q) {
    bool in = false;
    for (size_t i = 0, j = ring.size() - 1; i < ring.size(); j = i++) {
        const dvec2 &a = p[ring[i]], &b = p[ring[j]];
        // Each crossing of the ray from q towards +x flips the answer. Testing one end as above
        // and the other as not counts a corner at q's height once where the ring passes through
        // it, and skips level edges, which would divide by zero.
        if ((a.y > q.y) != (b.y > q.y) && q.x < (b.x - a.x) * (q.y - a.y) / (b.y - a.y) + a.x) in = !in;
    }
    return in;
}

// A point of the ring that lies off every other loop's boundary in practice: an edge's midpoint.
dvec2 ProbePoint(const std::vector<dvec2>& p, const Ring& ring) { return (p[ring[0]] + p[ring[1]]) * 0.5; }

// In or on the counter-clockwise triangle abc, and not one of its corners.
bool InTriangle(const dvec2& a, const dvec2& b, const dvec2& c, const dvec2& q) {
    // Compared by position, not index: bridging puts the same point in the ring twice, and the
    // twin of a corner must not block the ear.
    if (q == a || q == b || q == c) return false;
    return Cross(a, b, q) >= 0 && Cross(b, c, q) >= 0 && Cross(c, a, q) >= 0;
}

// Joins a clockwise hole into the counter-clockwise outer ring through a cut from the hole's
// rightmost point to an outer point it can see.
bool BridgeHole(const std::vector<dvec2>& p, Ring& outer, const Ring& hole) {
    size_t m = 0;
    for (size_t i = 1; i < hole.size(); ++i)
        if (p[hole[i]].x > p[hole[m]].x) m = i;
    const dvec2 M = p[hole[m]];
    double nearest = std::numeric_limits<double>::infinity();
    size_t hit = SIZE_MAX;
    dvec2 I{};
    for (size_t i = 0; i < outer.size(); ++i) {
        const dvec2 &a = p[outer[i]], &b = p[outer[(i + 1) % outer.size()]];
        if ((a.y > M.y) == (b.y > M.y)) continue;
        const double x = a.x + (M.y - a.y) * (b.x - a.x) / (b.y - a.y);
        if (x < M.x || x >= nearest) continue;
        nearest = x;
        I = {x, M.y};
        if (a.y == M.y) hit = i;  // the ray runs through a corner: that corner is seen
        else if (b.y == M.y) hit = (i + 1) % outer.size();
        else hit = (a.x > b.x) ? i : (i + 1) % outer.size();
    }
    if (hit == SIZE_MAX) return false;
    // An outer corner inside the triangle M, I, P would block the cut: take the one nearest the ray.
    const dvec2 P = p[outer[hit]];
    if (I != P) {
        double bestAngle = std::numeric_limits<double>::infinity(), bestDistance = bestAngle;
        const dvec2 a = M, b = (P.y < M.y) ? P : I, c = (P.y < M.y) ? I : P;
        for (size_t i = 0; i < outer.size(); ++i) {
            const dvec2 q = p[outer[i]];
            const size_t prev = (i + outer.size() - 1) % outer.size(), next = (i + 1) % outer.size();
            if (Cross(p[outer[prev]], q, p[outer[next]]) > 0) continue;  // convex corners cannot block
            // InTriangle leaves out its corners, so P is let through here by position, which also
            // admits its twins from earlier bridges.
            if (!InTriangle(a, b, c, q) && q != P) continue;
            const dvec2 d = q - M;
            const double angle = std::atan2(std::fabs(d.y), d.x), distance = glm::dot(d, d);
            if (angle < bestAngle || (angle == bestAngle && distance < bestDistance)) {
                bestAngle = angle;
                bestDistance = distance;
                hit = i;
            }
        }
    }
    // Walks outer up to the hit, once round the hole from m back to m, then outer from the hit
    // again, which adds two entries besides the hole's own. With outer 0 1 2 3, hole 4 5 6, hit 1
    // and m 0 the ring becomes 0 1 4 5 6 4 1 2 3.
    Ring joined(outer.begin(), outer.begin() + hit + 1);
    for (size_t k = 0; k <= hole.size(); ++k) joined.push_back(hole[(m + k) % hole.size()]);
    joined.insert(joined.end(), outer.begin() + hit, outer.end());
    outer = std::move(joined);
    return true;
}

// The concave corners of a ring by grid cell, so an ear's test looks only at the corners near
// it. Corners clipped away or no longer concave are dropped as the tests meet them.
class CornerGrid {
public:
    CornerGrid(const std::vector<dvec2>& points, const Ring& ring) {
        low_ = high_ = points[ring[0]];
        for (uint32_t v : ring) {
            low_ = glm::min(low_, points[v]);
            high_ = glm::max(high_, points[v]);
        }
        // About one cell per corner, shaped like the ring's box, so long thin caps spread too.
        const dvec2 size = high_ - low_;
        const double cells = static_cast<double>(ring.size());
        const double aspect = size.y > 0 && size.x > 0 ? size.x / size.y : 1;
        // A hundred corners in a box four times as wide as high give sqrt(400) = 20 columns and 5
        // rows.
        columns_ = std::clamp(static_cast<int>(std::sqrt(cells * aspect)), 1, static_cast<int>(ring.size()));
        rows_ = std::clamp(static_cast<int>(cells / columns_), 1, static_cast<int>(ring.size()));
        scale_ = dvec2(size.x > 0 ? columns_ / size.x : 0, size.y > 0 ? rows_ / size.y : 0);
        cells_.resize(static_cast<size_t>(columns_) * rows_);
    }

    // The node is a position in the ring, not a point id, since a bridged point stands there twice
    // with different neighbours.
    void Add(size_t node, const dvec2& q) { cells_[Cell(Column(q.x, 0), Column(q.y, 1))].push_back(node); }

    // Whether `inside` holds for a listed corner in the cells that meet the box [lo, hi]; corners
    // for which `stale` holds leave their cell on the way.
    template <class Stale, class Inside>
    bool Any(const dvec2& lo, const dvec2& hi, Stale&& stale, Inside&& inside) {
        const int x0 = Column(lo.x, 0), x1 = Column(hi.x, 0), y0 = Column(lo.y, 1), y1 = Column(hi.y, 1);
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x) {
                std::vector<size_t>& cell = cells_[Cell(x, y)];
                for (size_t k = 0; k < cell.size();) {
                    if (stale(cell[k])) {
                        cell[k] = cell.back();
                        cell.pop_back();
                        continue;
                    }
                    if (inside(cell[k])) return true;
                    ++k;
                }
            }
        return false;
    }

private:
    int Column(double value, int axis) const {
        const double at = (value - low_[axis]) * scale_[axis];
        // The top edge of the box lands one past the last cell and is clamped back. Add and Any
        // share this mapping, so a corner within a query box is in a visited cell.
        return std::clamp(static_cast<int>(std::floor(at)), 0, (axis == 0 ? columns_ : rows_) - 1);
    }
    size_t Cell(int x, int y) const { return static_cast<size_t>(y) * columns_ + x; }

    dvec2 low_, high_, scale_;
    int columns_ = 1, rows_ = 1;
    std::vector<std::vector<size_t>> cells_;
};

// Ear clipping of one counter-clockwise ring; only corners that are not convex can lie in an ear.
class EarClipper {
public:
    // Keeps references to points and ring, so both must outlive the clipper.
    EarClipper(const std::vector<dvec2>& points, const Ring& ring) : p_(points), ring_(ring), concave_(points, ring) {
        const size_t n = ring.size();
        prev_.resize(n);
        next_.resize(n);
        removed_.assign(n, false);
        convex_.resize(n);
        listed_.assign(n, false);
        for (size_t i = 0; i < n; ++i) {
            prev_[i] = (i + n - 1) % n;
            next_[i] = (i + 1) % n;
        }
        for (size_t i = 0; i < n; ++i) {
            convex_[i] = IsConvex(i);
            if (!convex_[i]) List(i);
        }
    }

    // Appends n - 2 triangles for a ring of n corners, which must be at least three. After more
    // misses in a row than corners left, every corner has failed, so one is cut regardless; each
    // cut shrinks the ring, so the loop ends.
    void Clip(std::vector<uint32_t>& out) {
        size_t remaining = ring_.size(), at = 0, misses = 0;
        while (remaining > 3) {
            if (misses > remaining) at = MostConvex(at);  // rounding left no clean ear: take the best
            if (IsEar(at) || misses > remaining) {
                out.insert(out.end(), {ring_[prev_[at]], ring_[at], ring_[next_[at]]});
                at = Remove(at);
                --remaining;
                misses = 0;
            } else {
                at = next_[at];
                ++misses;
            }
        }
        out.insert(out.end(), {ring_[prev_[at]], ring_[at], ring_[next_[at]]});
    }

private:
    const dvec2& P(size_t node) const { return p_[ring_[node]]; }
    // A straight corner counts as not convex, so it goes into the grid and is cut only by the
    // fallback in Clip, unless a neighbour's removal bends it.
    bool IsConvex(size_t i) const { return Cross(P(prev_[i]), P(i), P(next_[i])) > 0; }

    // Walks the live links once, from a node still in the ring. The turn is twice the triangle's
    // area, so a big ear wins over a small sharp one.
    size_t MostConvex(size_t from) const {
        size_t best = from;
        double bestTurn = -std::numeric_limits<double>::infinity();
        size_t i = from;
        do {
            const double turn = Cross(P(prev_[i]), P(i), P(next_[i]));
            if (turn > bestTurn) {
                bestTurn = turn;
                best = i;
            }
            i = next_[i];
        } while (i != from);
        return best;
    }

    void List(size_t node) {
        listed_[node] = true;
        concave_.Add(node, P(node));
    }

    bool IsEar(size_t i) {
        if (!convex_[i]) return false;
        const dvec2 &a = P(prev_[i]), &b = P(i), &c = P(next_[i]);
        const dvec2 lo = glm::min(a, glm::min(b, c)), hi = glm::max(a, glm::max(b, c));
        // A corner that turns concave again is listed again when it does (in Remove).
        auto stale = [&](size_t k) {
            if (!removed_[k] && !convex_[k]) return false;
            // Cleared so that Remove can list the corner again; otherwise a corner turned concave
            // once more would go unseen.
            listed_[k] = false;
            return true;
        };
        auto inside = [&](size_t k) { return k != prev_[i] && k != next_[i] && InTriangle(a, b, c, P(k)); };
        return !concave_.Any(lo, hi, stale, inside);
    }

    // Only the two neighbours' triangles change, so only they are judged again. One that turns
    // convex stays in the grid until a test meets it, and listed_ keeps it from being entered
    // twice.
    size_t Remove(size_t i) {
        removed_[i] = true;
        const size_t before = prev_[i], after = next_[i];
        next_[before] = after;
        prev_[after] = before;
        for (size_t node : {before, after}) {
            convex_[node] = IsConvex(node);
            if (!convex_[node] && !listed_[node]) List(node);
        }
        return after;
    }

    const std::vector<dvec2>& p_;
    const Ring& ring_;
    CornerGrid concave_;
    std::vector<size_t> prev_, next_;
    std::vector<bool> removed_, convex_, listed_;
};

// Depth counts the larger loops around a loop, and parent is the index of the smallest of them, or
// -1.
struct LoopInfo {
    double area = 0;  // signed
    int depth = 0;
    int parent = -1;
};

std::vector<LoopInfo> Nesting(const std::vector<dvec2>& p, const std::vector<Ring>& loops) {
    std::vector<LoopInfo> info(loops.size());
    for (size_t i = 0; i < loops.size(); ++i) info[i].area = SignedArea(p, loops[i]);
    for (size_t i = 0; i < loops.size(); ++i) {
        const dvec2 probe = ProbePoint(p, loops[i]);
        for (size_t j = 0; j < loops.size(); ++j) {
            // Only a strictly larger loop can hold another, so two of equal area never hold each
            // other. Three loops one within the other, of areas 100, 25 and 4, get depths 0, 1, 2
            // and parents -1, 0, 1.
            if (i == j || std::fabs(info[j].area) <= std::fabs(info[i].area)) continue;
            if (!Inside(p, loops[j], probe)) continue;
            ++info[i].depth;
            if (info[i].parent < 0 || std::fabs(info[j].area) < std::fabs(info[info[i].parent].area))
                info[i].parent = static_cast<int>(j);
        }
    }
    return info;
}
}  // namespace

std::vector<uint32_t> PolygonTriangulator::Triangulate(const std::vector<dvec2>& points,
                                                       const std::vector<Ring>& loops) {
    std::vector<uint32_t> triangles;
    std::vector<Ring> usable;
    for (const Ring& loop : loops)
        if (loop.size() >= 3 && SignedArea(points, loop) != 0) usable.push_back(loop);
    const auto info = Nesting(points, usable);
    for (size_t o = 0; o < usable.size(); ++o) {
        if (info[o].depth % 2 != 0) continue;
        const bool clockwise = info[o].area < 0;
        Ring outer = usable[o];
        if (clockwise) std::reverse(outer.begin(), outer.end());
        std::vector<size_t> holes;
        for (size_t h = 0; h < usable.size(); ++h)
            if (info[h].depth % 2 != 0 && info[h].parent == static_cast<int>(o)) holes.push_back(h);
        auto rightmost = [&](size_t h) {
            double x = -std::numeric_limits<double>::infinity();
            for (uint32_t v : usable[h]) x = std::max(x, points[v].x);
            return x;
        };
        // The bridge runs to the right, so the hole reaching furthest right goes first; a later
        // hole may then hit it as part of the outer ring.
        std::sort(holes.begin(), holes.end(), [&](size_t a, size_t b) { return rightmost(a) > rightmost(b); });
        for (size_t h : holes) {
            Ring hole = usable[h];
            if (info[h].area > 0) std::reverse(hole.begin(), hole.end());
            BridgeHole(points, outer, hole);
        }
        const size_t first = triangles.size();
        EarClipper(points, outer).Clip(triangles);
        // The clipper worked on a reversed copy, so swapping two corners of this region's
        // triangles gives back the loop's own winding.
        if (clockwise)
            for (size_t t = first; t < triangles.size(); t += 3) std::swap(triangles[t + 1], triangles[t + 2]);
    }
    return triangles;
}

}  // namespace whittle
