#include "carving/CarvingController.h"

#include "carving/ScreenPoints.h"
#include "flow/VibrationManager.h"
#include "platform/core/Input.h"
#include "platform/core/Object.h"
#include "platform/core/Screen.h"
#include "platform/render/Camera.h"
#include "platform/scene/Registry.h"
#include "platform/scene/SceneCheck.h"

namespace whittle {

TweenHandle CarvingController::pos;
TweenHandle CarvingController::rotation;

namespace {
constexpr float kCameraSeconds = 0.5f;
constexpr float kToolHeight = 0.3f;  // the tool point starts this share of the screen up
constexpr float kToolDepth = 4;
}  // namespace

void CarvingController::OnEnable() {
    MoveCamera(*cameraPos);
    renderer = carvableObj->Get<SkinnedMeshRenderer>();
    lastPoint = ScreenPoints::Pointer();
    used = true;
    Tween::Rotate(pivot->transform(), pivotRotation, kCameraSeconds);
    StartSequence(EnableStream());
    carverPosition->SetActive(false);
    barGroup().SetActive(true);
}

void CarvingController::Start() { renderer = carvableObj->Get<SkinnedMeshRenderer>(); }

Sequence CarvingController::EnableStream() {
    co_await Wait(0.1);
    mouseStartPos = ScreenPoints::Pointer();
    carver->transform().SetPosition(carverPosition->transform().position());
    AimCarver(vec3(ScreenPoints::HalfWidth(), Screen::height() * kToolHeight, kToolDepth));
}

void CarvingController::Update() {
    if (Input::pressed()) mouseStartPos = ScreenPoints::Pointer();
    if (!Input::held()) return;
    const vec3 pointer = ScreenPoints::Pointer();
    carver->transform().SetPosition(carverPosition->transform().position());
    AimCarver(vec3((pointer.x - mouseStartPos.x) * intensity + ScreenPoints::HalfWidth(),
                   Screen::height() * kToolHeight + (pointer.y - mouseStartPos.y) * intensity, kToolDepth));
    if (glm::distance(lastPoint, pointer) > 0.001f) {
        particle->SetEmission(true);
        VibrationManager::singleton->Vibrate();
        VibrationManager::PlaySound(SoundCue::Carve);
        move += moveDelta;
        renderer->SetBlendShapeWeight(left ? 0 : 1, move * 100 / duration);
        EndCheck();
    } else {
        particle->SetEmission(false);
    }
    lastPoint = pointer;
    bar->fillAmount = move / duration;
}

void CarvingController::OnDisable() { MoveCamera(*cameraBackPos); }

void CarvingController::EndCheck() {
    if (move < duration) return;
    done = true;
    painter->SetActive(true);
    object().SetActive(false);
    particle->SetEmission(false);
    carverPosition->SetActive(false);
    barGroup().SetActive(false);
}

void CarvingController::MoveCamera(const Object& to) {
    pos.Kill();
    rotation.Kill();
    Transform& camera = Camera::main()->transform();
    pos = Tween::Move(camera, to.transform().position(), kCameraSeconds);
    rotation = Tween::Rotate(camera, to.transform().rotation(), kCameraSeconds);
}

// The carver's forward axis points from the tool point on the screen through its working place.
void CarvingController::AimCarver(const vec3& screenPoint) {
    const vec3 along = carverPosition->transform().position() - ScreenPoints::ToWorld(screenPoint);
    carver->transform().SetRotation(Math::FromTo(Math::Forward(), along));
}

Object& CarvingController::barGroup() const { return bar->transform().parent()->parent()->object(); }

WHITTLE_COMPONENT(CarvingController) {
    type.Field("bar", &CarvingController::bar)
        .Field("particle", &CarvingController::particle)
        .Field("carverPosition", &CarvingController::carverPosition)
        .Field("pivot", &CarvingController::pivot)
        .Field("pivotRotation", &CarvingController::pivotRotation)
        .Field("carver", &CarvingController::carver)
        .Field("used", &CarvingController::used)
        .Field("done", &CarvingController::done)
        .Field("duration", &CarvingController::duration)
        .Field("painter", &CarvingController::painter)
        .Field("carvableObj", &CarvingController::carvableObj)
        .Field("left", &CarvingController::left)
        .Field("cameraPos", &CarvingController::cameraPos)
        .Field("cameraBackPos", &CarvingController::cameraBackPos)
        .Field("intensity", &CarvingController::intensity)
        .RequireReferences()
        .Needs<VibrationManager>()
        .Check([](const CarvingController& c, const SceneCheck& s) {
            if (!(c.duration > 0)) s.Fail("duration", "must be greater than 0 (the movement that finishes carving)");
            const Transform* parent = c.bar->transform().parent();
            if (!parent || !parent->parent())
                s.Fail("bar", "the bar needs a grandparent: the bar group shown while carving");
            if (!c.carvableObj->Get<SkinnedMeshRenderer>())
                s.Fail("carvableObj", "the piece has no SkinnedMeshRenderer with the blend shapes to carve");
        });
}

}  // namespace whittle
