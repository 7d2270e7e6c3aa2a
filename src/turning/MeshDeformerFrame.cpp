// The lathe's life as a component: set-up, the held frame, the pass and the serial pull. The
// brush kernels themselves are in MeshDeformer.cpp.
#include <algorithm>

#include "flow/VibrationManager.h"
#include "platform/core/Input.h"
#include "platform/core/Object.h"
#include "platform/core/Time.h"
#include "platform/render/MeshBudget.h"
#include "platform/scene/Registry.h"
#include "turning/BrushController.h"
#include "turning/MeshDeformer.h"
#include "turning/WoodTurningManager.h"

namespace whittle {
namespace {

constexpr float kStampPressure = 100;
// Seconds the chips outlast the last cutting frame: a cut at time 10.00 keeps them flying until
// 10.05, so single frames without a cut don't make them flicker.
constexpr double kChipsLinger = 0.05;
constexpr float kRingRadius = 4;

// Drops x and measures in the yz plane: the point (7, 3, 4) has radius 5.
float RadiusAboutWorldX(const vec3& p) { return glm::length(vec2(p.y, p.z)); }

}  // namespace

void MeshDeformer::Start() {
    // The sweep start is static and outlives a piece, so without this reset the first sweep would
    // begin where the previous piece's last one ended.
    fillPosition = FarFillPosition();
    meshFilter = Get<MeshFilter>();
    meshCollider = Get<MeshCollider>();
    const Mesh& own = meshFilter->mesh();
    BuildNeighbourTable(own.vertices, transform().localToWorldMatrix());
    // Noting the version the table was built from keeps the first pass from building it again.
    uploadedVersion_ = own.version();
}

void MeshDeformer::Update() {
    // The brush comes from the brush controller's first choice; until then a press cuts nothing.
    if (Input::held() && brush.alive()) {
        // The pass must run before the test of `paint`, because its kernels raise that flag and so
        // decide between a cutting and a still frame.
        UpdateMeshParallel();
        if (paint.IsSet()) CuttingFrame();
        else StillFrame();
    } else {
        SetDeforming(false);
    }
    // Turning after the pass means the cut uses the orientation from before this frame's spin. The
    // piece spins whether or not the pointer is held.
    transform().Rotate(rotateSpeed * Time::deltaTime(), Space::Self);
}

void MeshDeformer::CuttingFrame() {
    SetChips(true);
    if (VibrationManager::singleton.alive()) VibrationManager::singleton->Vibrate();
    VibrationManager::PlaySound(SoundCue::Chips);
    particleTime = Time::time() + kChipsLinger;
    // Nothing else in the frame lowers the flag; left up, it would make the next held frame count
    // as cutting even if no vertex moved.
    paint.Clear();
    // Must come before `lastPaint` is overwritten below, since the painted line starts at the
    // previous ring.
    PaintCut();
    // Spent on the first cutting frame even when there is no live manager, so the activation is
    // not tried again later.
    if (once) {
        once = false;
        if (manager.alive()) manager->LateActivate();
    }
    SetDeforming(true);
    lastPaint = paintDirection->transform().position();
    lastPainted = true;
}

void MeshDeformer::StillFrame() {
    if (particleTime < Time::time() - Time::kTolerance) SetChips(false);
    // Breaks the painted line, so the next cut starts with a ring alone and isn't joined to the
    // old one.
    lastPainted = false;
    SetDeforming(false);
}

void MeshDeformer::PaintCut() {
    if (!decal1.alive()) return;
    const vec3 end = paintDirection->transform().position();
    const float x = end.x;
    // Four stamps round the world x axis, each projecting toward it, then the line from the last
    // cutting frame's ring, stamped in that order.
    const DecalPainter::Stroke strokes[] = {
        {{x, kRingRadius, 0}, {x, kRingRadius, 0}, Math::FromTo(Math::Forward(), -Math::Up())},
        {{x, -kRingRadius, 0}, {x, -kRingRadius, 0}, Math::FromTo(Math::Forward(), Math::Up())},
        {{x, 0, kRingRadius}, {x, 0, kRingRadius}, Math::FromTo(Math::Forward(), -Math::Forward())},
        {{x, 0, -kRingRadius}, {x, 0, -kRingRadius}, Math::Identity()},
        {lastPaint, end, Math::Euler(vec3(0, 0, 1))},
    };
    // The joining line is last in the array so that a count of 4 leaves it out when there is no
    // previous ring to start from.
    decal1->Stamps(false, 0, kStampPressure, 0, std::span(strokes, lastPainted ? 5 : 4));
}

void MeshDeformer::SetDeforming(bool deforming) {
    if (BrushController::singleton.alive()) BrushController::singleton->Deforming = deforming;
}

void MeshDeformer::SetChips(bool on) {
    for (const Ref<ParticleSystem>& chips : {particle1, particle2})
        if (chips.alive()) chips->SetEmission(on);
}

void MeshDeformer::UpdateMeshParallel() {
    Mesh& own = meshFilter->mesh();
    RebuildNeighbourTableIfStale(own);
    const vec3 centerPosition = center->transform().position();
    brushPosition = brush->transform().position();
    // Taken in the yz plane relative to `center`: a brush 3 off in y and 4 off in z gives 5.
    brushDistance = glm::length(vec2(brushPosition.y - centerPosition.y, brushPosition.z - centerPosition.z));
    // The kernels work on this array, and the mesh gets the result only after DeformVertices
    // returns. It must be disposed by hand below.
    NativeArray<vec3> vertice(own.vertices, Allocator::Persistent);
    const Transform& t = transform();
    DeformVertices(vertice, t.localToWorldMatrix(), t.worldToLocalMatrix(), centerPosition);
    std::copy(vertice.AsSpan().begin(), vertice.AsSpan().end(), own.vertices.begin());
    vertice.Dispose();
    own.RecalculateNormals();
    own.RecalculateBounds();
    own.MarkChanged();
    // Read after MarkChanged, so that this pass's own change isn't mistaken for someone else's and
    // doesn't cause a table rebuild on the next pass.
    uploadedVersion_ = own.version();
}

void MeshDeformer::RebuildNeighbourTableIfStale(const Mesh& mesh) {
    if (mesh.version() == uploadedVersion_ && neighbourVertices.Rows() == static_cast<int>(mesh.vertices.size()))
        return;
    BuildNeighbourTable(mesh.vertices, transform().localToWorldMatrix());
    uploadedVersion_ = mesh.version();
}

void MeshDeformer::UpdateMesh() {
    Mesh& own = meshFilter->mesh();
    brushPosition = brush->transform().position();
    brushDistance = RadiusAboutWorldX(brushPosition) - brushWidth;
    for (vec3& v : own.vertices) v = PullVertices(v);
    own.RecalculateBounds();
    own.MarkChanged();
    uploadedVersion_ = own.version();
    if (meshCollider.alive()) meshCollider->SetMesh(meshFilter->sharedMesh);
}

// Takes a local vertex to world space, moves it part of the way to the axis and returns it in
// local space. With the axis on world x, `brushDistance` 4, `lerpValue` 0.25 and a vertex at
// radius 6, it moves 0.25 x 2 = 0.5, to 5.5.
vec3 MeshDeformer::PullVertices(vec3 vertice) {
    vec3 p = transform().TransformPoint(vertice);
    const vec3 c = center->transform().position();
    const float radius = RadiusAboutWorldX(p);
    if (std::abs(p.x - brushPosition.x) < brushXDistance && radius > brushDistance) {
        const vec3 toAxis = vec3(p.x, c.y, c.z) - p;
        const float length = glm::length(toAxis);
        // A vertex exactly on the axis has no direction to move in, and the guard avoids dividing
        // by zero.
        if (length > 0) p += toAxis / length * lerpValue * (radius - brushDistance);
        paint.Set();
    }
    return transform().InverseTransformPoint(p);
}

void MeshDeformer::OnDisable() {
    if (!meshCollider.alive() || !meshFilter.alive()) return;
    // The collider may already hold this same mesh object, so it is emptied first and then given
    // the mesh anew with its turned vertices.
    meshCollider->SetMesh(nullptr);
    meshCollider->SetMesh(meshFilter->sharedMesh);
}

WHITTLE_COMPONENT(MeshDeformer) {
    type.Field("rotateSpeed", &MeshDeformer::rotateSpeed)
        .Field("center", &MeshDeformer::center)
        .Field("brush", &MeshDeformer::brush)
        .Field("brushXDistance", &MeshDeformer::brushXDistance)
        .Field("brushWidth", &MeshDeformer::brushWidth)
        .Field("lerpValue", &MeshDeformer::lerpValue)
        .Field("brushDepth", &MeshDeformer::brushDepth)
        .Field("decal1", &MeshDeformer::decal1)
        .Field("paintDirection", &MeshDeformer::paintDirection)
        .Field("type", &MeshDeformer::type)
        .Field("particle1", &MeshDeformer::particle1)
        .Field("particle2", &MeshDeformer::particle2)
        .Field("averageDistance", &MeshDeformer::averageDistance)
        .Field("manager", &MeshDeformer::manager)
        .Check([](const MeshDeformer& d, const SceneCheck& s) {
            // Each missing reference is reported under its own name. `center` is used in every
            // pass and `paintDirection` in every cutting frame without a test, whereas PaintCut
            // just returns without `decal1`.
            for (auto [name, set] :
                 {std::pair{"center", d.center.alive()}, std::pair{"paintDirection", d.paintDirection.alive()},
                  std::pair{"decal1", d.decal1.alive()}})
                if (!set) s.Fail(name, "needs a reference, found none");
            // Start reads the mesh through this component straight away, so a piece without one
            // can't be set up.
            if (!d.object().Get<MeshFilter>()) s.Fail("", "the lathe's piece needs a MeshFilter on its object");
            MeshBudget::Check(d.object(), s, "turned on the lathe");
        });
}

}  // namespace whittle
