#pragma once
#include <memory>
#include <vector>

#include "cutting/BendingController.h"
#include "cutting/SlicingManager.h"
#include "cutting/Warn.h"
#include "flow/VibrationManager.h"
#include "platform/physics/BoxCollider.h"
#include "platform/path/BezierPath.h"
#include "platform/render/MeshRenderer.h"
#include "support/TestWorld.h"

namespace whittle::test {

// Segments built in code: each guide path runs straight down from y 1.5 (t 0) to 1.0 (t 1) at its
// segment's x, the bender starts at 1.3 and the end mark lies at 1.1. The knife starts at (3, 2).
class GuidedSlicing : public TestWorld {
protected:
    static constexpr float kTop = 1.5f, kBottom = 1.0f, kBenderStart = 1.3f, kEnd = 1.1f;
    static constexpr float kSpeed = 0.01f;

    struct Segment {
        Object* round;
        Object* bender;
        BendingController* controller;
        Warn* warn;
    };

    void SetUp() override {
        TestWorld::SetUp();
        Make("managers").Add<VibrationManager>();
        knife = &Make("knife");
        knife->transform().SetPosition(vec3(3, 2, 0.5f));
        edge = &Make("edge", knife);
        end = &Make("end");
        end->transform().SetPosition(vec3(0, kEnd, 0));
        part = &Make("part");
        part->SetActive(false);
        manager = &part->Add<SlicingManager>();
    }

    Segment AddSegment(float x) {
        Object& path = Make("path");
        path.Add<BezierPath>().points = {{x, kTop, 0}, {x, 1.4f, 0}, {x, 1.1f, 0}, {x, kBottom, 0}};
        Object& bender = Make("bender");
        bender.transform().SetPosition(vec3(x, kBenderStart, 0.5f));
        Object& round = Make("round");
        round.SetActive(false);
        round.Add<MeshRenderer>().sharedMaterials = {std::make_shared<Material>()};
        round.Add<BoxCollider>().size = vec3(0.1f);
        Warn& warn = round.Add<Warn>();
        warn.SetEnabled(false);
        warn.timeOffset = 1;
        BendingController& c = round.Add<BendingController>();
        c.SetEnabled(false);
        c.speed = kSpeed;
        c.path = path.Get<BezierPath>();
        c.bender = bender;
        c.knife = *knife;
        c.checkPoint = *edge;
        c.end = *end;
        c.manager = *manager;
        c.warn = warn;
        round.SetActive(true);
        manager->controllers.push_back(c);
        segments.push_back({&round, &bender, &c, &warn});
        return segments.back();
    }

    // Starts the first segment and steps to the frame in which the knife has arrived at its path.
    void StartAndArrive() {
        manager->NextController();
        for (int frame = 0; frame < 200 && !segments[0].controller->active; ++frame) Step();
        ASSERT_TRUE(segments[0].controller->active);
    }

    // Presses, then drags to `y` in one move and holds it there for `frames` frames.
    void DragTo(float y, int frames, float from = 500) {
        PointerDown({100, from});
        Step();
        PointerMove({100, y});
        Step(frames);
    }

    void PointerMove(vec2 p) { Input::Queue({PointerAction::Move, p}); }
    float KnifeY() const { return knife->transform().position().y; }

    Object* knife = nullptr;
    Object* edge = nullptr;
    Object* end = nullptr;
    Object* part = nullptr;
    SlicingManager* manager = nullptr;
    std::vector<Segment> segments;
};

}  // namespace whittle::test
