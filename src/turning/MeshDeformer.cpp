#include "turning/MeshDeformer.h"

#include <cmath>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/jobs/JobSystem.h"
#include "turning/NeighbourTable.h"

namespace whittle {

OneWayFlag MeshDeformer::paint;
bool MeshDeformer::fill = false;
vec3 MeshDeformer::fillPosition = MeshDeformer::FarFillPosition();

namespace {

// The kernels below are written as straight-line code with selects, one vertex at a time, so
// that a range of vertices compiles into one vectorised loop.

constexpr float kAxisRadius = 0.00001f;
constexpr float kPastProfile = 0.00001f;
constexpr float kHalfPi = 1.5707964f;

// A point transform in the order glm uses, so kernels and their callers agree bit for bit.
struct Affine {
    float m[4][4];

    explicit Affine(const mat4& matrix) {
        for (int c = 0; c < 4; ++c)
            for (int r = 0; r < 4; ++r) m[c][r] = matrix[c][r];
    }
    float Row(int r, float x, float y, float z) const { return (m[0][r] * x + m[1][r] * y) + (m[2][r] * z + m[3][r]); }
    vec3 Apply(float x, float y, float z) const { return {Row(0, x, y, z), Row(1, x, y, z), Row(2, x, y, z)}; }
    vec3 Apply(const vec3& p) const { return Apply(p.x, p.y, p.z); }
};

float RadiusAbout(float y, float z, float cy, float cz) {
    const float dy = y - cy, dz = z - cz;
    return std::sqrt(dy * dy + dz * dz);
}

float RadiusAbout(const vec3& p, const vec3& center) { return RadiusAbout(p.y, p.z, center.y, center.z); }

// sin on [0, pi/2] in double, rounded once to float: vectorises, unlike the library call.
float SinQuarterTurn(float angle) {
    const float clamped = angle < 0.0f ? 0.0f : (angle > kHalfPi ? kHalfPi : angle);
    const double a = clamped;
    const double a2 = a * a;
    double s = -7.6471637318198164759e-13;   // -1/15!
    s = s * a2 + 1.6059043836821614599e-10;  // 1/13!
    s = s * a2 - 2.5052108385441718775e-8;   // -1/11!
    s = s * a2 + 2.7557319223985890653e-6;   // 1/9!
    s = s * a2 - 1.9841269841269841270e-4;   // -1/7!
    s = s * a2 + 8.3333333333333333333e-3;   // 1/5!
    s = s * a2 - 1.6666666666666666667e-1;   // -1/3!
    return static_cast<float>(a + a * a2 * s);
}

// The world position of one vertex, moved inward toward the turning axis when `cut` holds.
// Every value is computed for every vertex and only chosen by the condition, so the compiler
// can turn the choice into selects.
struct WorldVertex {
    float x, y, z, radius;

    WorldVertex(const Affine& toWorld, const vec3& local, float cy, float cz) {
        x = toWorld.Row(0, local.x, local.y, local.z);
        y = toWorld.Row(1, local.x, local.y, local.z);
        z = toWorld.Row(2, local.x, local.y, local.z);
        radius = RadiusAbout(y, z, cy, cz);
    }

    // Toward (x, cy, cz) by `distance`; a vertex on the axis has no inward direction. x stays.
    // True only when the position changed: a rule that passes but moves nothing is no cut.
    bool MoveInward(bool cut, float distance, float cy, float cz) {
        const bool off = radius > kAxisRadius;
        const float inverse = 1.0f / radius;
        const float uy = (cy - y) * inverse, uz = (cz - z) * inverse;
        const float movedY = y + (off ? uy : 0.0f) * distance;
        const float movedZ = z + (off ? uz : 0.0f) * distance;
        const bool moved = cut & ((movedY != y) | (movedZ != z));
        y = cut ? movedY : y;
        z = cut ? movedZ : z;
        return moved;
    }
};

// Values of a pass shared by every vertex, kept in locals for the loop.
struct BrushFrame {
    Affine toWorld, toLocal;
    float lerp, cy, cz, brushX, halfWidth, brushRadius, depth;

    template <class Record>
    explicit BrushFrame(const Record& r)
        : toWorld(r.localToWorld),
          toLocal(r.worldToLocal),
          lerp(r.lerpValue),
          cy(r.centerPosition.y),
          cz(r.centerPosition.z),
          brushX(r.brushPosition.x),
          halfWidth(r.brushXDistance),
          brushRadius(r.brushDistance),
          depth(r.depth) {}

    WorldVertex World(const vec3& local) const { return {toWorld, local, cy, cz}; }
    vec3 Local(const WorldVertex& w) const { return toLocal.Apply(w.x, w.y, w.z); }
};

// Whether a brush's rule cuts a vertex, and how far inward.
struct Decision {
    bool cut;
    float distance;
};

// Runs a brush's rule on one vertex and writes it back: through world space for every vertex
// when the brush says so, else only when it was cut (with the same store either way).
template <class Cut>
[[gnu::always_inline]] inline bool Apply(const Cut& brush, vec3& local) {
    WorldVertex w = brush.World(local);
    const Decision d = brush.Decide(w);
    const bool moved = w.MoveInward(d.cut, d.distance, brush.cy, brush.cz);
    const vec3 back = brush.Local(w);
    const bool write = Cut::kWritesEveryVertex || d.cut;
    local.x = write ? back.x : local.x;
    local.y = write ? back.y : local.y;
    local.z = write ? back.z : local.z;
    return moved;
}

// True for every vertex that the rule may cut (it may say so of more), from its world x alone.
template <class Cut>
[[gnu::always_inline]] inline bool MayCut(const Cut& brush, const vec3& local) {
    return brush.MayCutAt(brush.toWorld.Row(0, local.x, local.y, local.z));
}

template <class Cut>
[[gnu::always_inline]] inline void RoundTrip(const Cut& brush, vec3& local) {
    local = brush.Local(brush.World(local));
}

// The flat brush, with the strip that its corner traced since the last sweeping pass.
struct FlatCut : BrushFrame {
    bool sweep, strip = false;
    float oldEdge = 0, stripLow = 0, stripHigh = 0, stripLength = 0, oldRadius = 0, newRadius = 0;

    explicit FlatCut(const MeshDeformer::BrushZero& r) : BrushFrame(r), sweep(r.fill) {
        if (!sweep) return;
        const vec3& f = r.fillPosition;
        oldRadius = RadiusAbout(f, r.centerPosition);
        newRadius = RadiusAbout(r.brushPosition, r.centerPosition);
        const bool deeper = oldRadius > brushRadius, out = oldRadius < brushRadius;
        const bool leftward = f.x > brushX, rightward = f.x < brushX;
        // Deeper: the trailing corner; out: the leading one.
        const bool plusCorner = (deeper && leftward) || (out && rightward);
        const bool minusCorner = (deeper && rightward) || (out && leftward);
        strip = plusCorner || minusCorner;
        if (!strip) return;
        const float corner = plusCorner ? halfWidth : -halfWidth;
        const float newEdge = brushX + corner;
        oldEdge = f.x + corner;
        stripLow = std::fmin(oldEdge, newEdge);
        stripHigh = std::fmax(oldEdge, newEdge);
        stripLength = std::fabs(newEdge - oldEdge);
    }

    static constexpr bool kWritesEveryVertex = false;

    bool InStrip(float x) const { return strip & (stripLow < x) & (x < stripHigh); }
    bool InBand(float x) const {
        const bool sweptBand = (brushX - halfWidth < x) & (x < brushX + halfWidth);
        const bool plainBand = std::fabs(x - brushX) < halfWidth;
        return (sweep & sweptBand) | (!sweep & plainBand);
    }
    bool MayCutAt(float x) const { return InStrip(x) | InBand(x); }

    Decision Decide(const WorldVertex& w) const {
        const float x = w.x, m = w.radius;
        const bool inStrip = InStrip(x);
        const float ramp = oldRadius + (newRadius - oldRadius) * std::fabs(x - oldEdge) / stripLength;
        const bool band = InBand(x);
        const bool cutToRamp = m > ramp, cutToBrush = m > brushRadius;
        const bool cut = (inStrip & cutToRamp) | (!inStrip & band & cutToBrush);
        const float target = inStrip ? ramp : brushRadius;
        return {cut, lerp * (m - target)};
    }
};

// The pointed brush, with the path of its tip since the last sweeping pass.
struct PointedCut : BrushFrame {
    bool sweep;
    float fillX = 0, oldRadius = 0, newRadius = 0, pathLength = 0, tipDepth = 0;

    explicit PointedCut(const MeshDeformer::BrushOne& r) : BrushFrame(r), sweep(r.fill) {
        fillX = r.fillPosition.x;
        oldRadius = RadiusAbout(r.fillPosition, r.centerPosition);
        newRadius = RadiusAbout(r.brushPosition, r.centerPosition);
        pathLength = std::fabs(brushX - fillX);
        tipDepth = depth * halfWidth;
    }

    static constexpr bool kWritesEveryVertex = false;

    bool Between(float x) const { return sweep & (((brushX <= x) & (x <= fillX)) | ((fillX <= x) & (x <= brushX))); }
    bool MayCutAt(float x) const { return Between(x) | (std::fabs(x - brushX) < halfWidth); }

    Decision Decide(const WorldVertex& w) const {
        const float x = w.x, m = w.radius;
        const bool between = Between(x);
        const float path = newRadius + (oldRadius - newRadius) * std::fabs(x - brushX) / pathLength;
        const float dx = std::fabs(x - brushX);
        const float profile = depth * (halfWidth - dx);
        const bool cutToPath = m > path - tipDepth;
        const bool cutToProfile = (dx < halfWidth) & (m > brushRadius - profile);
        const bool cut = (between & cutToPath) | (!between & cutToProfile);
        const float toPath = (m - path) * lerp + kPastProfile + tipDepth;
        const float toProfile = lerp * (m - brushRadius) + kPastProfile + profile;
        return {cut, between ? toPath : toProfile};
    }
};

// The rounded brush; every vertex is written back through world space.
struct RoundedCut : BrushFrame {
    explicit RoundedCut(const MeshDeformer::BrushTwo& r) : BrushFrame(r) {}

    static constexpr bool kWritesEveryVertex = true;

    // Only vertices inside the band can be cut.
    bool MayCutAt(float x) const { return std::fabs(x - brushX) < halfWidth; }

    Decision Decide(const WorldVertex& w) const {
        const float m = w.radius;
        const float dx = std::fabs(w.x - brushX);
        const float profile = depth * halfWidth * SinQuarterTurn(kHalfPi * (halfWidth - dx) / halfWidth);
        const bool cut = (dx < halfWidth) & (m > brushRadius - profile);
        return {cut, lerp * (m - brushRadius) + kPastProfile + profile};
    }
};

// Vertices are taken in blocks; a block that the rule cannot cut skips the rule (and, for the
// brushes that write back only what they cut, the trip back to local space), which spares most
// of the work for a brush that touches a narrow band.
constexpr int kBlock = 32;

template <class Cut>
[[gnu::always_inline]] inline bool CutBlocks(const Cut& shared, vec3* vertices, int begin, int end) {
    const Cut cut = shared;  // a local copy: the vertex stores cannot alias it
    unsigned moved = 0;
    for (int block = begin; block < end; block += kBlock) {
        const int stop = end - block < kBlock ? end : block + kBlock;
        unsigned any = 0;
        for (int i = block; i < stop; ++i) any |= static_cast<unsigned>(MayCut(cut, vertices[i]));
        if (!any) {
            if (Cut::kWritesEveryVertex)
                for (int i = block; i < stop; ++i) RoundTrip(cut, vertices[i]);
            continue;
        }
        for (int i = block; i < stop; ++i) moved |= static_cast<unsigned>(Apply(cut, vertices[i]));
    }
    return moved != 0;
}

template <class Cut>
bool CutLoop(const Cut& shared, vec3* vertices, int begin, int end) {
    return CutBlocks(shared, vertices, begin, end);
}

#if defined(__GNUC__) && defined(__x86_64__)
// The same loop for processors with AVX2: eight vertices at a time. Without it the baseline
// instruction set cannot gather the x, y and z of packed vertices into vectors.
template <class Cut>
[[gnu::target("avx2")]] bool CutLoopAvx2(const Cut& shared, vec3* vertices, int begin, int end) {
    return CutBlocks(shared, vertices, begin, end);
}

bool HasAvx2() {
    static const bool has = __builtin_cpu_supports("avx2");
    return has;
}
#endif

template <class Cut>
void CutRange(const Cut& cut, vec3* vertices, int begin, int end) {
#if defined(__GNUC__) && defined(__x86_64__)
    const bool moved = HasAvx2() ? CutLoopAvx2(cut, vertices, begin, end) : CutLoop(cut, vertices, begin, end);
#else
    const bool moved = CutLoop(cut, vertices, begin, end);
#endif
    if (moved) MeshDeformer::paint.Set();
}

// Mean radius, before the pass, of the vertices in row `row`, walked to its first -1.
bool MeanNeighbourRadius(const MeshDeformer::BrushThree& r, int row, float& mean) {
    const vec3* before = r.arr.data();
    const vec3& c = r.centerPosition;
    float sum = 0;
    int count = 0;
    bool ended = false;
    for (int32_t k : r.neighbourVertices.StoredRow(row)) {
        if (k == -1) {
            ended = true;
            break;
        }
        sum += RadiusAbout(before[k], c);
        ++count;
    }
    const int columns = r.neighbourVertices.Columns();
    for (int col = static_cast<int>(r.neighbourVertices.StoredRow(row).size()); !ended && col < columns; ++col) {
        const int32_t k = r.neighbourVertices(row, col);
        if (k == -1) break;
        sum += RadiusAbout(before[k], c);
        ++count;
    }
    if (count == 0) return false;
    mean = sum / static_cast<float>(count);
    return true;
}

}  // namespace

void MeshDeformer::BrushZero::Execute(int index) const { CutRange(FlatCut(*this), vertice.data(), index, index + 1); }
void MeshDeformer::BrushZero::ExecuteRange(int begin, int end) const {
    CutRange(FlatCut(*this), vertice.data(), begin, end);
}

void MeshDeformer::BrushOne::Execute(int index) const { CutRange(PointedCut(*this), vertice.data(), index, index + 1); }
void MeshDeformer::BrushOne::ExecuteRange(int begin, int end) const {
    CutRange(PointedCut(*this), vertice.data(), begin, end);
}

void MeshDeformer::BrushTwo::Execute(int index) const { CutRange(RoundedCut(*this), vertice.data(), index, index + 1); }
void MeshDeformer::BrushTwo::ExecuteRange(int begin, int end) const {
    CutRange(RoundedCut(*this), vertice.data(), begin, end);
}

void MeshDeformer::BrushThree::Execute(int index) const {
    const BrushFrame frame(*this);
    vec3& local = vertice[index];
    WorldVertex w = frame.World(local);
    const float m = w.radius;
    float mean = 0;
    const bool inBand = std::fabs(w.x - frame.brushX) < frame.halfWidth && m > frame.brushRadius &&
                        neighbourVertices.Columns() >= 1 && index < neighbourVertices.Rows();
    const bool cut = inBand && MeanNeighbourRadius(*this, index, mean) && m > m + (mean - m) * frame.lerp;
    if (cut && w.MoveInward(true, frame.lerp * (m - mean), frame.cy, frame.cz)) paint.Set();
    local = frame.Local(w);
}

void MeshDeformer::ResetStatics() {
    paint.Clear();
    fill = false;
    fillPosition = FarFillPosition();
}

void MeshDeformer::BuildNeighbourTable(std::span<const vec3> vertices, const mat4& localToWorld) {
    const Affine toWorld(localToWorld);
    std::vector<float> worldX;
    worldX.reserve(vertices.size());
    for (const vec3& v : vertices) worldX.push_back(toWorld.Row(0, v.x, v.y, v.z));
    int overfull = 0;
    neighbourVertices = NeighbourTable::Build(worldX, averageDistance, kNeighbourColumns, &overfull);
    if (overfull > 0)
        Log::Warning("MeshDeformer: " + std::to_string(overfull) + " vertices have more than " +
                     std::to_string(kNeighbourColumns) + " neighbours within averageDistance " +
                     std::to_string(averageDistance) + "; their rows keep the nearest in x");
}

void MeshDeformer::DeformVertices(NativeArray<vec3> vertice, const mat4& localToWorld, const mat4& worldToLocal,
                                  const vec3& centerPosition) {
    const int n = vertice.Length();
    auto sweep = [&](auto record) {
        record.localToWorld = localToWorld;
        record.worldToLocal = worldToLocal;
        record.lerpValue = lerpValue;
        record.vertice = vertice;
        record.centerPosition = centerPosition;
        record.brushPosition = brushPosition;
        record.brushXDistance = brushXDistance;
        record.brushDistance = brushDistance;
        record.depth = brushDepth;
        record.fill = fill;
        record.fillPosition = fillPosition;
        JobSystem::ParallelFor(n, 1, record);
        fillPosition = brushPosition;
        fill = true;
    };
    switch (type) {
        case kFlatBrush: sweep(BrushZero{}); break;
        case kPointedBrush: sweep(BrushOne{}); break;
        case kRoundedBrush: sweep(BrushTwo{}); break;
        case kSmoothingBrush: {
            const Affine toWorld(localToWorld);
            NativeArray<vec3> arr(vertice.AsSpan(), Allocator::Persistent);
            for (vec3& p : arr.AsSpan()) p = toWorld.Apply(p);
            BrushThree record{localToWorld,      worldToLocal,   lerpValue,     vertice,        arr,
                              neighbourVertices, centerPosition, brushPosition, brushXDistance, brushDistance,
                              brushDepth};
            JobSystem::ParallelFor(n, 1, record);
            arr.Dispose();
            break;
        }
        default: break;
    }
}

void MeshDeformer::OnDestroy() { neighbourVertices.Dispose(); }

}  // namespace whittle
