/*
 * Checks which seeds jump out of a piece and what a droplet volume does on contact, by calling
 * Check and OnTriggerEnter directly. A seed jumps when it lies within the band around the given
 * point, measured along the piece's axis, and farther from that axis than the point itself.
 * Jumping takes the seed out of the piece and gives it a Rigidbody with an upward push. The
 * droplet part counts haptic cues and looks at what is shown and what is hidden.
 */
#include "flow/VibrationManager.h"
#include "grating/DropletManager.h"
#include "grating/SeedManager.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/MeshRenderer.h"
#include "platform/services/Haptics.h"
#include "support/TestWorld.h"

namespace whittle::test {
namespace {

// Seeds of a piece lying along the world x axis, band half-width 0.5.
class Seeds : public TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        Object& piece = Make("piece");
        piece.transform().SetPosition({0, 0, 0});
        seeds = &piece.Add<SeedManager>();
        seeds->distance = 0.5f;
        // A mass other than 1 shows that the push is an impulse: the speed must come out as half
        // of kJumpImpulse.
        seeds->seedMass = 2;
    }
    Object& Seed(vec3 at) {
        // Seeds are found as children of the manager's object, so each one is made under it.
        Object& seed = Make("seed", &seeds->object());
        seed.transform().SetPosition(at);
        seed.Add<SphereCollider>().radius = 0.01f;
        return seed;
    }
    // Both signs are needed: the seed has left its parent and has a body of its own.
    static bool Jumped(const Object& seed) { return seed.parentObject() == nullptr && seed.Get<Rigidbody>(); }

    SeedManager* seeds = nullptr;
};

// Both comparisons leave out the limit itself: at x 1.5 the seed is 0.5 from the point, which is
// not less than 0.5, while 1.49 gives 0.49 and jumps. Likewise a distance of 1 from the axis is
// not more than the point's 1, but 1.01 is.
TEST_F(Seeds, TheBandAndTheRadiusAreStrict) {
    struct Case {
        const char* name;
        vec3 seed;
        bool jumps;
    };
    // The point sits at x 1, radius 1 (on the y axis).
    for (const Case& c : {Case{"exactly the band's half-width away", {1.5f, 2, 0}, false},
                          Case{"exactly at the point's radius", {1.2f, 0, 1}, false},
                          Case{"just inside the band, farther out", {1.49f, 2, 0}, true},
                          Case{"just outside the point's radius", {0.6f, 0, 1.01f}, true},
                          Case{"inside the point's radius", {1, 0.5f, 0}, false}}) {
        SCOPED_TRACE(c.name);
        Object& seed = Seed(c.seed);
        seeds->Check({1, 1, 0});
        EXPECT_EQ(Jumped(seed), c.jumps);
        // A seed that stayed is still a child and would be examined again in the next case.
        if (!Jumped(seed)) Destroy(seed);
        Step();
    }
}

TEST_F(Seeds, AJumpingSeedKeepsItsPlaceAndLeavesUpward) {
    Object& seed = Seed({0.2f, 1, 0});
    seed.transform().SetEulerAngles({0, 30, 0});
    seeds->Check({0, 0.5f, 0});
    ASSERT_TRUE(Jumped(seed));
    // Leaving the parent must keep the seed's place in the world and not reinterpret its local
    // position.
    EXPECT_NEAR(glm::distance(seed.transform().position(), vec3(0.2f, 1, 0)), 0, 1e-5f);
    // No step has run since the push, so gravity has not yet changed the speed.
    EXPECT_NEAR(seed.Get<Rigidbody>()->velocity().y, SeedManager::kJumpImpulse / 2, 1e-4f);
    EXPECT_NEAR(seed.Get<Rigidbody>()->velocity().x, 0, 1e-6f);
}

// Jumping removes a child from the list being searched, and this must not make the search skip the
// neighbour that follows.
TEST_F(Seeds, TwoNeighboursJumpInOneCall) {
    Object& a = Seed({0.1f, 1, 0});
    Object& b = Seed({0.15f, 0, 1});
    Object& farAway = Seed({3, 1, 0});
    seeds->Check({0.1f, 0.5f, 0});
    EXPECT_TRUE(Jumped(a));
    EXPECT_TRUE(Jumped(b));
    EXPECT_FALSE(Jumped(farAway));
}

TEST_F(Seeds, APointOnTheAxisThrowsOutEverySeedInTheBandThatIsNotOnTheAxis) {
    std::vector<Object*> off = {&Seed({0, 0.01f, 0}), &Seed({0.3f, 0, -2}), &Seed({-0.4f, -1, 1})};
    Object& onAxis = Seed({0.1f, 0, 0});
    // The point's distance from the axis is 0, so any seed off the axis is farther out, but one
    // exactly on it is not.
    seeds->Check({0, 0, 0});
    for (Object* seed : off) EXPECT_TRUE(Jumped(*seed));
    EXPECT_FALSE(Jumped(onAxis));
    EXPECT_EQ(seeds->transform().childCount(), 1);
}

TEST_F(Seeds, ACallAfterAllSeedsHaveJumpedDoesNothing) {
    Object& seed = Seed({0, 1, 0});
    seeds->Check({0, 0, 0});
    Step();
    vec3 velocity = seed.Get<Rigidbody>()->velocity();
    // The seed is no longer a child, so it gets neither a second body nor a second push.
    seeds->Check({0, 0, 0});
    EXPECT_EQ(seeds->transform().childCount(), 0);
    EXPECT_EQ(seed.GetAll<Rigidbody>().size(), 1u);
    EXPECT_EQ(seed.Get<Rigidbody>()->velocity(), velocity);
}

TEST_F(Seeds, ASecondSeedManagerRemovesItself) {
    auto& second = Make("other").Add<SeedManager>();
    EXPECT_EQ(SeedManager::singleton.get(), seeds);
    // The second manager is already gone when Add returns; the reference can still be asked
    // because the memory lasts until the end of the frame.
    EXPECT_FALSE(second.alive());
}

class Droplets : public TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        Make("managers").Add<VibrationManager>();
        Object& skin = Make("skin");
        skin.Add<MeshRenderer>();
        Object& drop = Make("drop");
        drop.SetActive(false);
        droplet = &Make("volume").Add<DropletManager>();
        droplet->rendererObj = &skin;
        droplet->droplet = &drop;
        line = &Make("line").Add<SphereCollider>();
        line->object().tag = "Line";
        knife = &Make("knife").Add<SphereCollider>();
        knife->object().tag = "Knife";
    }
    DropletManager* droplet = nullptr;
    SphereCollider* line = nullptr;
    SphereCollider* knife = nullptr;
};

TEST_F(Droplets, EveryLineContactPlaysTheCueAndTheDropletStaysShown) {
    // A collider with another tag comes first and must leave the droplet hidden and the count at
    // 0.
    droplet->OnTriggerEnter(*knife);
    EXPECT_FALSE(droplet->droplet->activeSelf());
    EXPECT_EQ(Haptics::count(HapticPattern::SoftImpact), 0);
    // The cue repeats with every contact, while showing the droplet and hiding the renderer must
    // hold through the repeats.
    for (int contact = 1; contact <= 3; ++contact) {
        droplet->OnTriggerEnter(*line);
        EXPECT_EQ(Haptics::count(HapticPattern::SoftImpact), contact);
        EXPECT_TRUE(droplet->droplet->activeSelf());
        EXPECT_FALSE(droplet->rendererObj->Get<MeshRenderer>()->enabled());
    }
}

}  // namespace
}  // namespace whittle::test
