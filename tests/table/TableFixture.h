/*
 * Adds a table, a sequencer and a progress bar to the strip and offers the pointer moves a player
 * makes. Set-up runs until the table's part is active, so a test can start dragging at once. AimAt
 * turns a world point into the pointer position whose raised ray hits it; Press, DragTo and
 * Release each send one pointer action and run a frame for it.
 */
#pragma once
#include <vector>

#include "flow/Manager.h"
#include "flow/NormalManager.h"
#include "flow/ProgressManager.h"
#include "platform/core/Screen.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshGenerators.h"
#include "platform/render/MeshRenderer.h"
#include "table/DropPlaceManager.h"
#include "table/PlacesManager.h"
#include "table/StripFixture.h"
#include "table/TableManager.h"

namespace whittle::test {

// The table's level part counting how often the sequencer ended it.
class CountingTable : public TableManager {
public:
    // Counts and then runs the real Deactivate, so the table still ends as it does in play.
    void Deactivate() override {
        ++deactivations;
        TableManager::Deactivate();
    }
    int deactivations = 0;
};

// The strip of StripFixture and, ten units ahead, a table wall facing the camera with four
// places for the pieces of slots 0, 7, 8 and 9. The sequencer runs the table as its first
// level part; slots 0 and 7 came from earlier stations.
class TableFixture : public StripFixture {
protected:
    static inline const Color kStay{0.5f, 0.5f, 0.5f, 1}, kActive{1, 1, 0, 1}, kDropped{0, 1, 0, 1};

    // Slots 0 and 7 go in before the sequencer starts the table, so pieces 8 and 9 line up behind
    // them and the row reads 0, 7, 8, 9.
    void SetUp() override {
        StripFixture::SetUp();
        BuildProgressBar();
        BuildTable({0, 7, 8, 9});
        for (Object* piece : pieces) {
            piece->Add<SphereCollider>().radius = 0.04f;
            // The id is the slot index, as in the list given to BuildTable, so pieces 1 to 6 fit
            // none of the four places.
            piece->Get<DragableController>()->id = PieceId(piece);
        }
        inventory->AddObjWithoutAnimation(0);
        inventory->AddObjWithoutAnimation(7);
        BuildSequencer();
        StepSeconds(1.3);  // the camera stays; the table's part is active from 1.2 s
    }

    int PieceId(const Object* piece) const {
        for (int i = 0; i < kSlots; ++i)
            if (pieces[i] == piece) return i;
        return -1;
    }

    void BuildProgressBar() {
        auto& progress = Make("Progress").Add<ProgressManager>();
        progress.barMain = Make("Bar");
        progress.bar = &Make("Fill").Add<Image>();
        for (int k = 0; k < 5; ++k) {
            progress.active.push_back(&Make("Active").Add<Image>());
            if (k < 4) progress.done.push_back(&Make("Done").Add<Image>());
        }
    }

    void BuildTable(const std::vector<int>& ids) {
        table = &Make("Table top");
        table->layer = "Table";
        table->transform().SetPosition({0, 0, 10});
        table->Add<BoxCollider>().size = {6, 6, 0.2f};
        places = &table->Add<PlacesManager>();
        places->bar = &Make("Table bar").Add<Image>();
        // The places stand at x -1.5, -0.5, 0.5 and 1.5. At z 10 - 0.2 = 9.8 they lie in front of
        // the wall's face at 9.9, so a ray from the camera meets a place before the wall.
        for (size_t k = 0; k < ids.size(); ++k) AddPlace(ids[k], {-1.5f + float(k), 1.5f, -0.2f});
    }

    // The marker is the parent and carries the renderer that shows the state; its child has the
    // collider and the DropPlaceManager. Keep this nesting, since Marker takes the renderer from
    // the place's parent.
    DropPlaceManager& AddPlace(int id, vec3 onTable) {
        Object& marker = Make("Marker", table);
        marker.transform().SetLocalPosition(onTable);
        marker.Add<MeshFilter>().sharedMesh = std::make_shared<Mesh>(MeshGenerators::Cube({0.8f, 0.8f, 0.1f}));
        marker.Add<MeshRenderer>().sharedMaterials = {std::make_shared<Material>()};
        Object& spot = Make("Place", &marker);
        // Layer and tag are set apart, so a test can take away the tag while the layer stays.
        spot.layer = "DropPlace";
        spot.tag = "DropPlace";
        spot.Add<BoxCollider>().size = {0.8f, 0.8f, 0.2f};
        auto& place = spot.Add<DropPlaceManager>();
        place.id = id;
        place.ColorStay = kStay;
        place.ColorActive = kActive;
        place.ColorDropped = kDropped;
        place.particle = Make("Effect", &spot);
        place.particle->SetActive(false);
        places->places.push_back(place);
        return place;
    }

    void BuildSequencer() {
        Object& parts = Make("Parts");
        tablePart = &parts.Add<CountingTable>();
        tablePart->objects = {Make("Table highlight")};
        auto& after = Make("After").Add<NormalManager>();
        Object& eye = Camera::main()->object();
        auto& manager = Make("Manager").Add<Manager>();
        manager.waitTimes = {100};  // the next part never comes in these tests
        manager.startButton = Make("Start");
        manager.doneButton = Make("Done");
        manager.managers = {Ref<PartManager>(tablePart), Ref<PartManager>(&after)};
        manager.cam = eye.Get<Camera>();
        manager.cameras = {Make("View table"), Make("View after")};
        for (auto& view : manager.cameras) view->Add<Camera>().SetEnabled(false);
    }

    // Needs the PlacesManager, which the last drop removes; to look at a place after that, keep a
    // reference from before.
    DropPlaceManager& Place(int k) { return *places->places[k]; }
    MeshRenderer& Marker(int k) { return *Place(k).object().parentObject()->Get<MeshRenderer>(); }
    Color Shown(int k) { return Marker(k).material().GetColor("_Color_"); }

    vec2 ScreenOf(const vec3& world) { return vec2(Camera::main()->WorldToScreenPoint(world)); }
    vec2 PieceOnScreen(int slot) { return ScreenOf(pieces[slot]->transform().position()); }
    // How far above the pointer the surface ray passes: 400 pixels on a screen 1440 wide.
    static float RayAbovePointer() { return 400.0f * float(Screen::width()) / 1440.0f; }
    // The pointer that aims the surface ray at a world point.
    vec2 AimAt(const vec3& world) { return ScreenOf(world) - vec2(0, RayAbovePointer()); }
    vec2 AimAtPlace(int k) { return AimAt(Place(k).transform().position()); }

    // Aims at the piece itself, without the ray offset: picking up goes by the pointer, dragging
    // by the raised ray.
    void Press(int slot) {
        PointerDown(PieceOnScreen(slot));
        Step();
    }
    void DragTo(vec2 pointer) {
        Input::Queue({PointerAction::Move, pointer});
        Step();
    }
    void Release(vec2 pointer) {
        PointerUp(pointer);
        Step();
    }
    // The aim is worked out again for the release, as the place may have moved with the turning
    // table.
    void PutOnPlace(int slot, int k) {
        Press(slot);
        DragTo(AimAtPlace(k));
        Release(AimAtPlace(k));
    }

    Object* table = nullptr;
    PlacesManager* places = nullptr;
    CountingTable* tablePart = nullptr;
};

}  // namespace whittle::test
