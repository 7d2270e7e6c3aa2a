/*
 * Checks how a Silhouette maps world points onto its picture and whether they hit a visible pixel.
 * The fixture sets four corner objects and a texture with one clear and one faint pixel, then runs
 * a step, so each test queries a component that has already taken in its corners.
 */
#include <gtest/gtest.h>

#include "support/TestWorld.h"
#include "turning/Silhouette.h"

namespace whittle::test {
namespace {

// A 4 x 2 picture over x in [0, 4] and z from 0 (LeftTop, texture row 0) to 2.
class LatheSilhouette : public TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        auto corner = [&](const char* name, vec3 p) {
            Object& o = Make(name);
            o.transform().SetPosition(p);
            return &o;
        };
        Object& o = Make("silhouette");
        s = &o.Add<Silhouette>();
        s->LeftTop = corner("lt", {0, 0, 0});
        s->RightTop = corner("rt", {4, 0, 0});
        s->LeftBottom = corner("lb", {0, 0, 2});
        s->RightBottom = corner("rb", {4, 0, 2});
        s->texture = std::make_shared<Texture>(4, 2, Color(1, 1, 1, 1));
        s->texture->SetPixel(2, 1, Color(1, 1, 1, 0));
        // (1 * 4 + 3) * 4 + 3 is 31, the last component of the eighth RGBA pixel.
        s->texture->pixels()[(1 * 4 + 3) * 4 + 3] = 1;  // column 3, row 1: the faintest alpha
        Step();
    }
    Silhouette* s;
};

TEST_F(LatheSilhouette, PointsOnThePicture) {
    struct Case {
        const char* name;
        vec3 point;
        bool on;
    };
    const Case cases[] = {
        {"inside, opaque", {0.5f, 7, 0.5f}, true}, {"the u = 0 edge", {0, 0, 0.5f}, false},
        {"the v = 0 edge", {0.5f, 0, 0}, false},   {"left of the picture", {-0.5f, 0, 0.5f}, false},
        {"past the right", {4, 0, 0.5f}, false},   {"past the bottom", {0.5f, 0, 2.5f}, false},
        {"a clear pixel", {2.5f, 0, 1.5f}, false}, {"a faint pixel", {3.5f, 0, 1.5f}, true},
    };
    for (const Case& k : cases) EXPECT_EQ(s->CheckPoint(k.point), k.on) << k.name;
    // One world unit is one pixel here (4 / 4 across, 2 / 2 down), so x 1.5 and z 0.5 come back
    // unchanged and the height 9 drops out.
    EXPECT_EQ(s->ConvertPoint({1.5f, 9, 0.5f}), vec2(1.5f, 0.5f));
}

TEST_F(LatheSilhouette, CornersMovedAfterSetUpChangeNothing) {
    // Read live, these corners would pull the top edge to x 10 to 20, and the points below would
    // map elsewhere.
    s->LeftTop->transform().SetPosition({10, 0, 10});
    s->RightTop->transform().SetPosition({20, 0, 10});
    Step();
    EXPECT_TRUE(s->CheckPoint({0.5f, 0, 0.5f}));
    EXPECT_EQ(s->ConvertPoint({2, 0, 1}), vec2(2, 1));
}

}  // namespace
}  // namespace whittle::test
