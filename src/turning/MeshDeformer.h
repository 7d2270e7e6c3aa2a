#pragma once
#include <cstdint>
#include <span>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/jobs/NativeArray.h"
#include "platform/jobs/NativeArray2D.h"
#include "platform/jobs/OneWayFlag.h"
#include "platform/paint/DecalPainter.h"
#include "platform/physics/MeshCollider.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/ParticleSystem.h"

namespace whittle {

class WoodTurningManager;

// The lathe: spins the piece and cuts it with the selected brush. Its per-vertex brush kernels
// are job records run over every vertex in parallel; the neighbour table feeds the smoothing
// brush. All geometry is measured about the turning axis: the line through `center`'s world
// position parallel to world x.
class MeshDeformer : public Component {
public:
    // In every record positions are world points in world units, `brushDistance` a radius about
    // the turning axis and `brushXDistance` half the brush width (world units), `lerpValue` a share
    // in [0, 1] and `depth` a factor of `brushXDistance`.

    // Flat brush: down to the brush radius across the brush width, with a sweep along the
    // trailing or leading corner of the brush.
    struct BrushZero {
        mat4 localToWorld{1};
        mat4 worldToLocal{1};
        float lerpValue = 0;
        NativeArray<vec3> vertice;
        vec3 centerPosition{0};
        vec3 brushPosition{0};
        float brushXDistance = 0;
        float brushDistance = 0;
        float depth = 0;  // carried, not used by this brush
        bool fill = false;
        vec3 fillPosition{0};
        vec3 verticeTemp{0};  // carried for the record's shape; each run keeps its own working position

        void Execute(int index) const;
        void ExecuteRange(int begin, int end) const;
    };

    // Pointed brush: a V whose tip lies depth x brushXDistance below the brush radius, with a
    // sweep along the path of the tip.
    struct BrushOne {
        mat4 localToWorld{1};
        mat4 worldToLocal{1};
        float lerpValue = 0;
        NativeArray<vec3> vertice;
        vec3 centerPosition{0};
        vec3 brushPosition{0};
        float brushXDistance = 0;
        float brushDistance = 0;
        float depth = 0;
        bool fill = false;
        vec3 fillPosition{0};
        vec3 verticeTemp{0};  // carried for the record's shape; each run keeps its own working position

        void Execute(int index) const;
        void ExecuteRange(int begin, int end) const;
    };

    // Rounded brush: a sine-shaped groove; no sweep. Every vertex goes through world space and back.
    struct BrushTwo {
        mat4 localToWorld{1};
        mat4 worldToLocal{1};
        float lerpValue = 0;
        NativeArray<vec3> vertice;
        vec3 centerPosition{0};
        vec3 brushPosition{0};
        float brushXDistance = 0;
        float brushDistance = 0;
        float depth = 0;
        bool fill = false;     // carried, not used by this brush
        vec3 fillPosition{0};  // carried, not used by this brush

        void Execute(int index) const;
        void ExecuteRange(int begin, int end) const;
    };

    // Smoothing brush: toward the mean radius, before the pass, of the vertex's neighbours.
    // Every vertex goes through world space and back.
    struct BrushThree {
        mat4 localToWorld{1};
        mat4 worldToLocal{1};
        float lerpValue = 0;
        NativeArray<vec3> vertice;
        NativeArray<vec3> arr;  // world positions before the pass
        NativeArray2D<int32_t> neighbourVertices;
        vec3 centerPosition{0};
        vec3 brushPosition{0};
        float brushXDistance = 0;
        float brushDistance = 0;
        float depth = 0;  // carried, not used by this brush

        void Execute(int index) const;
    };

    static constexpr int kNeighbourColumns = 2000;
    static constexpr int kFlatBrush = 0, kPointedBrush = 1, kRoundedBrush = 2, kSmoothingBrush = 3;

    vec3 rotateSpeed{0};       // degrees per second about the piece's own axes
    Ref<Object> center;        // its world position fixes the turning axis, parallel to world x
    Ref<Object> brush;         // the active brush point, set by the brush controller
    vec3 brushPosition{0};     // world position of `brush` at the last pass
    float brushDistance = 0;   // radius of the brush point about the turning axis, world units
    float brushXDistance = 0;  // half the brush width along x, world units
    float brushWidth = 0;      // the serial pull's allowance below the brush radius, world units
    float lerpValue = 0;       // share of the remaining cut a vertex travels per pass, [0, 1]
    Ref<MeshFilter> meshFilter;
    Ref<MeshCollider> meshCollider;
    float brushDepth = 0;  // depth factor of the shaped brushes, in brush half-widths
    Ref<DecalPainter> decal1;
    Ref<Object> paintDirection;  // its world x places the cut ring; the painted line ends at it
    vec3 lastPaint{0};           // world position of the last painted ring
    bool lastPainted = false;
    int type = 0;  // brush index of the kernel to run

    // Raised by a kernel whenever it moves a vertex; read and cleared by the frame update.
    static OneWayFlag paint;
    // The fill sweep is on: set after every pass of brush 0, 1 or 2, never cleared.
    static bool fill;
    // Brush position of the last pass of brush 0, 1 or 2; far away at every set-up so the
    // first sweep of a piece cuts practically nothing.
    static vec3 fillPosition;
    static vec3 FarFillPosition() { return {0, 1000, -10000}; }

    Ref<ParticleSystem> particle1;
    Ref<ParticleSystem> particle2;
    double particleTime = 0;    // game time until which the chips keep flying
    float averageDistance = 0;  // half-width along x of a neighbourhood, world units
    NativeArray2D<int32_t> neighbourVertices;
    Ref<WoodTurningManager> manager;

    // Statics as when the class is loaded.
    static void ResetStatics();

    // Builds `neighbourVertices` from the piece's local vertices and its local-to-world matrix
    // at set-up; logs a warning for vertices whose neighbourhood does not fit a row.
    void BuildNeighbourTable(std::span<const vec3> vertices, const mat4& localToWorld);

    // Step 4 of a deformation pass: runs the kernel of brush `type` over `vertice` (local
    // space) with this deformer's brush values and moves the fill sweep on after brushes 0-2.
    // `brushPosition` and `brushDistance` must already be refreshed for this pass.
    void DeformVertices(NativeArray<vec3> vertice, const mat4& localToWorld, const mat4& worldToLocal,
                        const vec3& centerPosition);

    // One deformation pass over the piece's own mesh; the collision mesh is left as it was.
    void UpdateMeshParallel();
    // The serial pull, which nothing in the frame calls.
    void UpdateMesh();
    vec3 PullVertices(vec3 vertice);

    // The cut ring at the brush, and the line from the last cutting frame's ring.
    void PaintCut();

    void Start() override;      // set-up: the far sweep start, the own mesh and the neighbour table
    void Update() override;     // a pass while the pointer is held, then the spin
    void OnDisable() override;  // the collision mesh takes the turned shape
    void OnDestroy() override;

private:
    void CuttingFrame();
    void StillFrame();
    static void SetDeforming(bool deforming);
    void SetChips(bool on);
    // A mesh changed by someone else (a parting slice) no longer matches the table's rows.
    void RebuildNeighbourTableIfStale(const Mesh& mesh);

    bool once = true;
    uint64_t uploadedVersion_ = 0;  // the own mesh's version after this deformer's last upload
};

}  // namespace whittle
