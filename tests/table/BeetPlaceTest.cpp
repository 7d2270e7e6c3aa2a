/*
 * Checks that BeetPlace::Receive takes an inactive object from elsewhere, makes it the spot's
 * child at the spot's position, keeps its world rotation and activates it.
 */
#include "platform/core/Object.h"
#include "support/TestWorld.h"
#include "table/BeetPlace.h"

namespace whittle::test {
namespace {

class BeetPlaceTest : public TestWorld {};

TEST_F(BeetPlaceTest, TheHandedPieceRestsOnTheSpotAsItWasTurnedAndShows) {
    Object& spot = Make("spot");
    spot.transform().SetPosition({18.5f, 1.04f, -0.08f});
    auto& place = spot.Add<BeetPlace>();
    Object& beet = Make("heap");
    beet.transform().SetPosition({14.2f, 1.1f, 0.5f});
    beet.transform().SetEulerAngles({0, 70, 0});
    beet.SetActive(false);
    place.Receive(beet);
    EXPECT_EQ(beet.parentObject(), &spot);
    EXPECT_NEAR(glm::distance(beet.transform().position(), spot.transform().position()), 0, 1e-5f);
    // A quaternion and its negative are the same turn, so an absolute dot product of 1 means equal
    // rotations.
    EXPECT_NEAR(std::abs(glm::dot(beet.transform().rotation(), Math::Euler(0, 70, 0))), 1, 1e-5f);
    EXPECT_TRUE(beet.activeInHierarchy());
}

}  // namespace
}  // namespace whittle::test
