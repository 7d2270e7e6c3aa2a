/*
 * Bends a cut piece when it enters the trigger. The piece's tag chooses the direction, is then
 * replaced by Animating, and a sequence moves the mesh's vertices a little at each step until the
 * duration is used up. Both directions share PullStream and differ in the world direction alone.
 * The sequence outlives the trigger call, so it checks before every step that the piece and its
 * filter still exist.
 */
#include "cutting/MeshPull.h"

#include <cmath>
#include <vector>

#include "flow/Tags.h"
#include "flow/VibrationManager.h"
#include "platform/core/Saturating.h"
#include "platform/core/Singleton.h"
#include "platform/physics/Collider.h"
#include "platform/render/MeshFilter.h"
#include "platform/scene/Registry.h"

namespace whittle {

Ref<MeshPull> MeshPull::singleton;

void MeshPull::Awake() { ClaimSingleton(singleton, *this); }

void MeshPull::OnTriggerEnter(Collider& other) {
    Object& piece = other.object();
    if (piece.CompareTag(Tags::UpCutted)) {
        VibrationManager::singleton->Vibrate();
        // This tag is also what MeshCombiner::Check waits for before it merges a piece.
        piece.tag = Tags::Animating;
        PullUp(piece);
    }
    // The retag above keeps a piece from being pulled both ways.
    if (piece.CompareTag(Tags::DownCutted)) {
        VibrationManager::singleton->Vibrate();
        piece.tag = Tags::Animating;
        PullDown(piece);
    }
}

void MeshPull::PullUp(Object& obj) {
    StartSequence(PullUpStream(obj, PullPointIn(obj)));
    upcutedNum = SaturatedAdd(upcutedNum, -1);
}

void MeshPull::PullDown(Object& obj) {
    StartSequence(PullDownStream(obj, PullPointIn(obj)));
    downCutedNum = SaturatedAdd(downCutedNum, -1);
}

vec3 MeshPull::PullPointIn(const Object& obj) const {
    // In the piece's own coordinates, since the vertices it is compared with are local too. It is
    // taken once, at the touch, and stays fixed for the whole pull.
    return obj.transform().InverseTransformPoint(transform().position());
}

Sequence MeshPull::PullUpStream(Ref<Object> obj, vec3 pullPoint) { return PullStream(obj, pullPoint, Math::Up()); }

Sequence MeshPull::PullDownStream(Ref<Object> obj, vec3 pullPoint) { return PullStream(obj, pullPoint, -Math::Up()); }

Sequence MeshPull::PullStream(Ref<Object> obj, vec3 pullPoint, vec3 worldDirection) {
    if (!obj.alive()) co_return;
    Ref<MeshFilter> holder = obj->Get<MeshFilter>();
    if (!holder.alive()) co_return;
    Mesh& mesh = holder->mesh();
    // The world direction is turned into the piece's axes, so that a rotated piece still bends up
    // or down in the world.
    const vec3 step = speed * obj->transform().InverseTransformDirection(worldDirection);
    std::vector<vec3> vertices = mesh.vertices;
    // Counts nominal steps, not measured time: a duration of 0.5 with a deltaTime of 0.02 gives
    // about 25 steps, so a vertex at a curve value of 1 and a speed of 0.01 moves about 0.25
    // units.
    float elapsed = 0;
    // A merged piece is gone by its next step; its mesh went with it.
    while (obj.alive() && holder.alive() && elapsed < duration) {
        // The absolute distance makes both sides of the pull point bend alike: with the point at x
        // 1.2, vertices at 0.9 and 1.5 both use the curve at 0.3. Displacements add up from step
        // to step.
        for (vec3& v : vertices) v += step * curve.Evaluate(std::abs(v.x - pullPoint.x));
        mesh.vertices = vertices;
        mesh.RecalculateNormals();
        mesh.RecalculateBounds();
        mesh.MarkChanged();
        elapsed += deltaTime;
        co_await Wait(deltaTime);
    }
}

WHITTLE_COMPONENT(MeshPull) {
    type.Field("speed", &MeshPull::speed)
        .Field("duration", &MeshPull::duration)
        .Field("deltaTime", &MeshPull::deltaTime)
        .Field("curve", &MeshPull::curve)
        .Field("totalCount", &MeshPull::totalCount)
        .Field("upcutedNum", &MeshPull::upcutedNum)
        .Field("downCutedNum", &MeshPull::downCutedNum)
        .Needs<VibrationManager>()
        .Check([](const MeshPull& pull, const SceneCheck& s) {
            // A step of no time would repeat forever within one frame's worth of waits.
            if (!(pull.deltaTime > 0)) s.Fail("deltaTime", "must be above 0");
            s.Within(pull.totalCount, 0, MeshPull::kMaxPieces, "totalCount", "the number of pieces");
            s.Within(pull.upcutedNum, 0, pull.totalCount, "upcutedNum", "the upper pieces still to pull");
            s.Within(pull.downCutedNum, 0, pull.totalCount, "downCutedNum", "the lower pieces still to pull");
        });
}

}  // namespace whittle
