#include "carving/PaintingController.h"

#include "carving/CarverAnimation.h"
#include "carving/CarvingController.h"
#include "carving/ScreenPoints.h"
#include "flow/Tags.h"
#include "flow/VibrationManager.h"
#include "platform/core/Input.h"
#include "platform/core/Object.h"
#include "platform/core/Time.h"
#include "platform/physics/Physics.h"
#include "platform/scene/Registry.h"
#include "platform/tween/Tween.h"

namespace whittle {
namespace {
constexpr float kAimDepth = 1;
constexpr float kNormalSmoothing = 0.1f;
}  // namespace

void PaintingController::OnEnable() {
    if (!once) return;
    Tween::Rotate(pivot->transform(), pivotRotation, 0.2f);
    once = false;
}

void PaintingController::Start() {
    decals.clear();
    for (DecalPainter* decal : object().GetAll<DecalPainter>()) decals.emplace_back(decal);
}

void PaintingController::Update() {
    if (Input::pressed()) mouseFirstPosition = ScreenPoints::Pointer();
    if (!Input::held()) {
        animation->SetEnabled(false);
        return;
    }
    const vec3 pointer = ScreenPoints::Pointer();
    const vec3 aim = vec3(ScreenPoints::HalfWidth(), ScreenPoints::HalfHeight(), kAimDepth) +
                     (pointer - mouseFirstPosition) * mouseIntensity;
    const vec3 origin = ScreenPoints::ToWorld(aim);
    RaycastHit hit;
    const bool hits = Physics::Raycast(Ray{origin, glm::normalize(pivot->transform().position() - origin)}, hit);
    if (hits) {
        const bool handedOver = hit.object()->CompareTag(Tags::Carvable) && HandOver();
        Stamp(hit);
        if (!handedOver) {
            animation->SetEnabled(true);
            VibrationManager::singleton->Vibrate();
            VibrationManager::PlaySound(SoundCue::Paint);
        }
    } else {
        animation->SetEnabled(false);
    }
    pivot->transform().Rotate((ScreenPoints::HalfWidth() - pointer.x) * rotate * Time::deltaTime());
    // A miss has no surface to sit on: the carver stays where the last hit put it.
    if (hits) PoseCarver(hit);
}

bool PaintingController::HandOver() {
    for (const Ref<CarvingController>& next : carvingController) {
        if (next->used) continue;
        animation->SetEnabled(false);
        next->object().SetActive(true);
        object().SetActive(false);
        return true;
    }
    return false;
}

void PaintingController::Stamp(const RaycastHit& hit) {
    const quat intoSurface = Math::FromTo(Math::Forward(), -hit.normal);
    for (const Ref<DecalPainter>& decal : decals) decal->PointStamp(false, 0, 100, 0, hit.point, intoSurface);
}

void PaintingController::PoseCarver(const RaycastHit& hit) {
    tempNormal += kNormalSmoothing * (hit.normal - tempNormal);
    carver->transform().SetPosition(hit.point + carverOffset * tempNormal);
    carver->transform().SetRotation(Math::FromTo(Math::Forward(), -tempNormal));
}

WHITTLE_COMPONENT(PaintingController) {
    type.Field("animation", &PaintingController::animation)
        .Field("carver", &PaintingController::carver)
        .Field("carverOffset", &PaintingController::carverOffset)
        .Field("pivot", &PaintingController::pivot)
        .Field("pivotRotation", &PaintingController::pivotRotation)
        .Field("rotate", &PaintingController::rotate)
        .Field("carvingController", &PaintingController::carvingController)
        .Field("mouseIntensity", &PaintingController::mouseIntensity)
        .RequireReferences()
        .Needs<VibrationManager>();
}

}  // namespace whittle
