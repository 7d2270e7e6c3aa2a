/*
 * Turns pointer drags into movement of the lathe tool. While the pointer is held, Update first
 * tests the active brush's check points against the silhouette and then moves the tool by the
 * pointer's travel since the last frame, so a slowdown applies in the frame that finds it.
 * ActiveBrush copies a brush's settings into the MeshDeformer and sets activeBrushi, which picks
 * the check points for both the silhouette and the parting test.
 */
#include "turning/BrushController.h"

#include <string>

#include "platform/core/Input.h"
#include "platform/core/Screen.h"
#include "platform/core/Log.h"
#include "platform/core/Singleton.h"
#include "platform/scene/Registry.h"
#include "turning/MeshDeformer.h"
#include "turning/Silhouette.h"

namespace whittle {

Ref<BrushController> BrushController::singleton;

void BrushController::Awake() { ClaimSingleton(singleton, *this); }

void BrushController::Start() {
    startPoint = transform().position();
    ActiveBrush(MeshDeformer::kRoundedBrush);  // active when the lathe starts
    brushZeroCheckPoints = ChildrenOf(brushZeroCheckPointMain);
    brushOneCheckPoints = ChildrenOf(brushOneCheckPointMain);
    brushTwoCheckPoints = ChildrenOf(brushTwoCheckPointMain);
    brushThreeCheckPoints = ChildrenOf(brushThreeCheckPointMain);
}

std::vector<Ref<Object>> BrushController::ChildrenOf(const Ref<Object>& parent) {
    std::vector<Ref<Object>> children;
    // A missing parent gives an empty list; that brush is then never slowed by the silhouette and
    // never parts the piece.
    if (!parent.alive()) return children;
    for (Transform* child : parent->transform().children()) children.emplace_back(&child->object());
    return children;
}

void BrushController::Update() {
    const vec3 pointer(Input::position(), 0);
    // Restarting the travel at each press keeps the tool from jumping by the distance between two
    // drags.
    if (Input::pressed()) mouseFirstPosition = pointer;
    if (Input::held()) {
        CheckPoint();
        UpdateBrushPosition(pointer);
    }
}

void BrushController::ActiveBrush(int i) {
    // The at() call throws for an index outside the list, before any setting has changed.
    meshDeformer->brush = brushPoint.at(i);
    activeBrushi = i;
    meshDeformer->type = i;
    meshDeformer->brushXDistance = sizeX.at(i);
    meshDeformer->brushDepth = brushDepth.at(i);
    meshDeformer->lerpValue = lerpValues.at(i);
    Log::Debug(std::to_string(i));
    for (size_t k = 0; k < brush.size(); ++k) brush[k]->SetActive(static_cast<int>(k) == i);
}

const std::vector<Ref<Object>>* BrushController::ActiveCheckPoints() const {
    switch (activeBrushi) {
        case MeshDeformer::kFlatBrush: return &brushZeroCheckPoints;
        case MeshDeformer::kPointedBrush: return &brushOneCheckPoints;
        case MeshDeformer::kRoundedBrush: return &brushTwoCheckPoints;
        case MeshDeformer::kSmoothingBrush: return &brushThreeCheckPoints;
        default: return nullptr;
    }
}

void BrushController::CheckPoint() {
    slowDown = false;
    const auto* points = ActiveCheckPoints();
    if (!points || !Silhouette::singleton.alive()) return;
    for (const Ref<Object>& point : *points)
        if (Silhouette::singleton->CheckPoint(point->transform().position())) slowDown = true;
}

// Parting needs just one check point whose z would rise above world zero. A point at z = -0.1 with
// a push of 0.15 passes, with a push of 0.05 it does not. The push is tested in full, before
// kMoveShare shrinks it.
bool BrushController::PartingTest(const vec3& push) const {
    // The smoothing brush never parts the piece; the three cutting brushes do.
    if (activeBrushi < MeshDeformer::kFlatBrush || activeBrushi > MeshDeformer::kRoundedBrush || !(push.z > 0))
        return false;
    bool passes = false;
    for (const Ref<Object>& point : *ActiveCheckPoints())
        if ((point->transform().position() + push).z > 0) passes = true;
    return passes;
}

// High z has no limit here; for the cutting brushes PartingTest stops the push on that side.
bool BrushController::PastLimits(const vec3& target) const {
    return target.x < left->transform().position().x || target.x > right->transform().position().x ||
           target.z < bottom->transform().position().z;
}

void BrushController::UpdateBrushPosition(vec3 mousePosition) {
    brushYDifference = Screen::ToReferencePixels(mousePosition.y - mouseFirstPosition.y);
    // Only a push toward the piece is slowed; pulling back never is.
    if (brushYDifference > 0 && slowDown) brushYDifference *= kSilhouetteSlow;
    // Both factors can apply together: a push of 10 while cutting on the silhouette counts as 10 *
    // 0.2 * 0.6 = 1.2.
    if (brushYDifference > 0 && Deforming) brushYDifference *= kCuttingSlow;

    // Measured from startPoint, not the current position, so the push direction stays the same
    // wherever the tool is. The center must lie apart from startPoint, or there is no direction to
    // normalize.
    const vec3 n = glm::normalize(center->transform().position() - startPoint);
    vec3 v = vec3(0, n.y, n.z) * speedY * brushYDifference * kPointerScale;
    vec3 h = vec3(1, 0, 0) * speedX * Screen::ToReferencePixels(mousePosition.x - mouseFirstPosition.x) * kPointerScale;
    // Sideways travel is slowed in both directions, unlike the push.
    if (Deforming) h *= kCuttingSlow;
    if (slowDown) h *= kSilhouetteSlow;

    const bool parting = PartingTest(v);
    // Only the push is dropped, so the tool can still slide along the piece in the frame that
    // parts it.
    if (parting) v = vec3(0);
    position = v + h;
    // A move past a limit is cancelled whole, not clamped, so the tool does not slide along the
    // limit either.
    if (PastLimits(transform().position() + kMoveShare * position)) position = vec3(0);
    transform().SetPosition(transform().position() + kMoveShare * position);
    // Taken over even when the move was cancelled, so blocked travel does not build up and release
    // later.
    mouseFirstPosition = mousePosition;
    // Slicing comes after the move, so the cut goes through the tool's new position.
    if (parting && sliceable.alive()) sliceable->Slice(transform().position(), vec3(1, 0, 0));
}

WHITTLE_COMPONENT(BrushController) {
    type.Field("left", &BrushController::left)
        .Field("right", &BrushController::right)
        .Field("bottom", &BrushController::bottom)
        .Field("sliceable", &BrushController::sliceable)
        .Field("speedY", &BrushController::speedY)
        .Field("speedX", &BrushController::speedX)
        .Field("center", &BrushController::center)
        .Field("meshDeformer", &BrushController::meshDeformer)
        .Field("brush", &BrushController::brush)
        .Field("brushPoint", &BrushController::brushPoint)
        .Field("lerpValues", &BrushController::lerpValues)
        .Field("sizeX", &BrushController::sizeX)
        .Field("brushDepth", &BrushController::brushDepth)
        .Field("brushZeroCheckPointMain", &BrushController::brushZeroCheckPointMain)
        .Field("brushOneCheckPointMain", &BrushController::brushOneCheckPointMain)
        .Field("brushTwoCheckPointMain", &BrushController::brushTwoCheckPointMain)
        .Field("brushThreeCheckPointMain", &BrushController::brushThreeCheckPointMain)
        .Operation("ActiveBrush0", &BrushController::ActiveBrush0)
        .Operation("ActiveBrush1", &BrushController::ActiveBrush1)
        .Operation("ActiveBrush2", &BrushController::ActiveBrush2)
        .Operation("ActiveBrush3", &BrushController::ActiveBrush3)
        .RequireReferences()
        .Check([](const BrushController& c, const SceneCheck& s) {
            // ActiveBrush reads all these lists with the same index, so each needs an entry for
            // every brush.
            const std::string why = "(one per brush index)";
            s.AtLeast(c.brush, BrushController::kBrushCount, "brush", why);
            s.AtLeast(c.brushPoint, BrushController::kBrushCount, "brushPoint", why);
            s.AtLeast(c.lerpValues, BrushController::kBrushCount, "lerpValues", why);
            s.AtLeast(c.sizeX, BrushController::kBrushCount, "sizeX", why);
            s.AtLeast(c.brushDepth, BrushController::kBrushCount, "brushDepth", why);
        });
}

}  // namespace whittle
