/*
 * Builds the finishing scene in code and offers small helpers to play a finger on it. SetUp
 * creates the objects in order of dependence, and the builders wire components together through
 * the member pointers. The carver's tool, the painter and the carving controllers get their
 * components while their objects are off, so their fields are filled in before they are switched
 * on. Tests then switch on what they need, queue pointer input, step frames and read the state
 * back.
 */
#pragma once
#include <memory>

#include "carving/CarverAnimation.h"
#include "carving/CarvingController.h"
#include "carving/PaintingController.h"
#include "carving/ProgressBarManager.h"
#include "flow/VibrationManager.h"
#include "platform/paint/ChangeCounter.h"
#include "platform/paint/DecalPainter.h"
#include "platform/paint/Paintable.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/DentedMesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/services/Haptics.h"
#include "support/TestWorld.h"

namespace whittle::test {

// A camera at (0, 0, -3) looking along +z at a round piece of radius 0.5 on a pivot at the origin,
// with a carvable area just above the middle of its front, a carver with its stroke, the painter and two carving
// controllers (left eye, right eye) waiting switched off, and the coverage bar.
class FinishingFixture : public TestWorld {
protected:
    static constexpr vec2 kCentre{270, 480};
    static constexpr vec3 kToolRest{0.05f, 0.02f, 0.1f};

    // The order matters: BuildCarving uses the piece, chips, carver, pivot and painter made before
    // it, and BuildCoverage dereferences the counter and both controllers. Moving a builder up
    // would dereference a null pointer.
    void SetUp() override {
        TestWorld::SetUp();
        Object& camera = Make("camera");
        camera.tag = "MainCamera";
        camera.transform().SetPosition({0, 0, -3});
        camera.Add<Camera>();
        Make("managers").Add<VibrationManager>();
        BuildPiece();
        BuildCarver();
        BuildPainter();
        // Index 0 is the left controller and index 1 the right one. Tests rely on this when they
        // index carvings.
        for (int k = 0; k < 2; ++k) carvings[k] = &BuildCarving(k == 0);
        BuildCoverage();
    }

    void BuildPiece() {
        pivot = &Make("pivot");
        piece = &Make("piece", pivot);
        DentedMesh::Options shape;
        shape.dents = {{-0.4f, 0.3f, -1}, {0.4f, 0.3f, -1}};
        piece->Add<MeshFilter>();
        piece->Add<MeshRenderer>().sharedMaterials = {std::make_shared<Material>()};
        piece->Add<SkinnedMeshRenderer>().sharedMesh = std::make_shared<Mesh>(DentedMesh::Make(shape));
        piece->Add<SphereCollider>().radius = 0.5f;
        auto& paintable = piece->Add<Paintable>();
        paintable.textureWidth = paintable.textureHeight = 64;
        counter = &piece->Add<ChangeCounter>();
        counter->paintable = paintable;
        carvable = &Make("carvable", piece);
        carvable->tag = "Carvable";
        // The centre lies 0.1 above the view's axis and the radius is 0.08, so the area starts at
        // y = 0.02. A ray through the screen centre, at y = 0, passes below it and hits the piece,
        // which lets a press at kCentre paint without handing over to a carving.
        carvable->transform().SetLocalPosition({0, 0.1f, -0.5f});
        carvable->Add<SphereCollider>().radius = 0.08f;
    }

    void BuildCarver() {
        carver = &Make("carver");
        tool = &Make("tool", carver);
        // The tool stays off until the stroke has its particle, distance and duration and has
        // itself been disabled. Switching the tool on at the end therefore does not start the
        // stroke.
        tool->SetActive(false);
        tool->transform().SetLocalPosition(kToolRest);  // off depth 0, so the stroke shows where it starts
        splash = &Make("splash", tool);
        splash->SetActive(false);
        stroke = &tool->Add<CarverAnimation>();
        stroke->particle = *splash;
        stroke->backPosition = {0, 0, 0.2f};
        stroke->duration = 0.5f;
        stroke->SetEnabled(false);
        tool->SetActive(true);
        chips = &Make("chips", carver).Add<ParticleSystem>();
        chips->emitting = false;
    }

    void BuildPainter() {
        painterObject = &Make("painter");
        painterObject->SetActive(false);
        painter = &painterObject->Add<PaintingController>();
        painter->animation = *stroke;
        painter->carver = *carver;
        painter->carverOffset = 0.1f;
        painter->pivot = *pivot;
        painterObject->Add<DecalPainter>().size = vec3(0.3f);
    }

    CarvingController& BuildCarving(bool left) {
        Object& marker = Make("carver position", piece);
        // A child of the piece, so the marker turns with the pivot. Its distance from the piece's
        // centre is about 0.503, just outside the surface of radius 0.5.
        marker.transform().SetLocalPosition({left ? -0.2f : 0.2f, 0.1f, -0.45f});
        Object& group = Make("bar group");
        // The bar sits two levels below this group, and the group starts hidden.
        group.SetActive(false);
        Object& back = Make("bar back", &group);
        Object& object = Make(left ? "carving left" : "carving right");
        object.SetActive(false);
        auto& c = object.Add<CarvingController>();
        c.bar = &Make("bar", &back).Add<Image>();
        c.particle = *chips;
        c.carverPosition = marker;
        c.pivot = *pivot;
        c.pivotRotation = {0, left ? -20.0f : 20.0f, 0};
        c.carver = *carver;
        c.duration = 2;
        c.painter = *painterObject;
        c.carvableObj = *piece;
        c.left = left;
        c.cameraPos = Make("carving view");
        c.cameraPos->transform().SetPosition({left ? -1.0f : 1.0f, 0.5f, -2});
        c.cameraBackPos = Make("painting view");
        c.cameraBackPos->transform().SetPosition({0, 0, -3});
        // Appended in the order of the calls, so the painter's list has the same indices as
        // carvings. The controller is still switched off here.
        painter->carvingController.emplace_back(c);
        return c;
    }

    void BuildCoverage() {
        Object& object = Make("coverage");
        coverage = &object.Add<ProgressBarManager>();
        coverage->bar = &Make("coverage bar").Add<Image>();
        coverage->counter = *counter;
        doneButton = &Make("done button");
        doneButton->SetActive(false);
        coverage->doneButton = *doneButton;
        // A starting value; the coverage tests replace it with one derived from the number they
        // measure.
        coverage->maxCount = 1000;
        coverage->carvers = {*carvings[0], *carvings[1]};
    }

    // The event is queued and a following Step plays it. Calling this alone changes nothing in the
    // scene.
    void PointerMove(vec2 p) { Input::Queue({PointerAction::Move, p}); }
    // Held frames that each move the pointer one pixel to the right.
    void Rub(int frames) {
        for (int i = 0; i < frames; ++i) {
            // The position carries over between calls, so Rub(10) followed by Rub(9) is one
            // continuous drag of 19 pixels.
            at_.x += 1;
            PointerMove(at_);
            Step();
        }
    }
    // Remembers the position for a later Rub and spends one frame with the finger down but not
    // moved.
    void Press(vec2 p) {
        at_ = p;
        PointerDown(p);
        Step();
    }
    Object& camera() { return Camera::main()->object(); }
    // A running total, so tests that care about a single action take it before and after and
    // compare.
    int cues() const { return Haptics::count(HapticPattern::SoftImpact); }

    // Plain pointers to objects the test world made. SetUp fills them anew, and tests must not
    // delete them or keep copies of them across TearDown.
    Object *pivot = nullptr, *piece = nullptr, *carvable = nullptr, *carver = nullptr, *tool = nullptr,
           *splash = nullptr, *painterObject = nullptr, *doneButton = nullptr;
    ChangeCounter* counter = nullptr;
    CarverAnimation* stroke = nullptr;
    ParticleSystem* chips = nullptr;
    PaintingController* painter = nullptr;
    CarvingController* carvings[2] = {nullptr, nullptr};
    ProgressBarManager* coverage = nullptr;
    vec2 at_{0, 0};
};

}  // namespace whittle::test
