#include "cutting/BendingController.h"

#include "cutting/PieceDrop.h"
#include "cutting/SlicingManager.h"
#include "cutting/Warn.h"
#include "flow/VibrationManager.h"
#include "platform/core/Input.h"
#include "platform/core/Screen.h"
#include "platform/core/Time.h"
#include "platform/path/BezierPath.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/Registry.h"
#include "platform/scene/SceneCheck.h"
#include "platform/tween/Tween.h"

namespace whittle {

void BendingController::Start() { renderer = Get<MeshRenderer>(); }

void BendingController::OnEnable() { StartSequence(EnableStream()); }

// The knife rises or sinks to the path's start height first, then glides along to it.
Sequence BendingController::EnableStream() {
    warn->SetEnabled(true);
    const vec3 start = path->GetPointAtTime(0, EndOfPathInstruction::Stop);
    Tween::MoveY(knife->transform(), start.y, 1);
    co_await Wait(1);
    Tween::MoveX(knife->transform(), start.x, 1);
    co_await Wait(1);
    warn->SetEnabled(true);
    warn->time = Time::time() + warn->timeOffset;
    active = true;
}

void BendingController::Update() {
    if (Input::pressed()) mouseFirstPosition = vec3(Input::position(), 0);
    if (Input::held()) {
        UpdatePosition();
        warn->time = Time::time() + warn->timeOffset;
    }
    EndCheck();
}

void BendingController::UpdatePosition() {
    const vec2 pointer = Input::position();
    if (active) {
        pos += Screen::ToReferencePixels(pointer.y - mouseFirstPosition.y) * speed * -0.5f;
        Transform& k = knife->transform();
        const vec3 p = k.position();
        const vec3 target(p.x, path->GetPointAtTime(pos, EndOfPathInstruction::Stop).y, p.z);
        k.SetPosition(p + 0.5f * (target - p));
        const float check = checkPoint->transform().position().y;
        const vec3 b = bender->transform().position();
        if (check < b.y) {
            VibrationManager::singleton->Vibrate();
            VibrationManager::PlaySound(SoundCue::Slice);
            bender->transform().SetPosition(vec3(b.x, check, b.z));
        }
    }
    mouseFirstPosition = vec3(pointer, 0);
}

void BendingController::EndCheck() {
    if (once && bender->transform().position().y < end->transform().position().y) {
        once = false;
        StartSequence(EndStream());
    }
}

Sequence BendingController::EndStream() {
    warn->SetEnabled(false);
    co_await Wait(0.1);
    PieceDrop::GiveBody(object());
    if (useColor) PieceDrop::Recolour(*renderer, color);
    manager->NextController();
}

WHITTLE_COMPONENT(BendingController) {
    type.Field("speed", &BendingController::speed)
        .Field("path", &BendingController::path)
        .Field("bender", &BendingController::bender)
        .Field("knife", &BendingController::knife)
        .Field("checkPoint", &BendingController::checkPoint)
        .Field("end", &BendingController::end)
        .Field("manager", &BendingController::manager)
        .Field("useColor", &BendingController::useColor)
        .Field("color", &BendingController::color)
        .Field("warn", &BendingController::warn)
        .RequireReferences()
        .Needs<VibrationManager>()
        .Check([](const BendingController& c, const SceneCheck& s) {
            if (c.useColor && !c.Get<MeshRenderer>())
                s.Fail("useColor", "needs a MeshRenderer on the segment's object to take its colour");
        });
}

}  // namespace whittle
