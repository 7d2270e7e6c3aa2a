#include <gtest/gtest.h>

#include "support/TestWorld.h"

namespace whittle::test {
namespace {

struct Tool : Component {};
struct Blade : Tool {};
struct Other : Component {};

using ComponentIndexTest = TestWorld;

// Lookups by type are served from lists kept per type: each join and each leave must show at
// once, in object order and then component order, subtypes included.
TEST_F(ComponentIndexTest, LookupsByTypeSeeEveryJoinAndLeaveAtOnceInObjectOrder) {
    Object& first = Make("first");
    Object& second = Make("second");
    EXPECT_TRUE(world().FindComponents<Tool>().empty());
    Tool& late = second.Add<Tool>();
    EXPECT_EQ(world().FindComponents<Tool>(), std::vector<Tool*>{&late});
    Blade& blade = first.Add<Blade>();
    first.Add<Other>();
    Tool& again = second.Add<Tool>();
    EXPECT_EQ(world().FindComponents<Tool>(), (std::vector<Tool*>{&blade, &late, &again}));
    EXPECT_EQ(world().FindComponent<Blade>(), &blade);
    Destroy(late);
    EXPECT_EQ(world().FindComponents<Tool>(), (std::vector<Tool*>{&blade, &again}));
    Step();
    EXPECT_EQ(world().FindComponents<Tool>(), (std::vector<Tool*>{&blade, &again}));
    Destroy(first);
    EXPECT_EQ(world().FindComponent<Tool>(), &again);
    Step();
    Object& third = Make("third");
    Blade& next = third.Add<Blade>();
    EXPECT_EQ(world().FindComponents<Tool>(), (std::vector<Tool*>{&again, &next}));
    EXPECT_EQ(world().FindComponents<Other>().size(), 0u);
}

TEST_F(ComponentIndexTest, StagedObjectsShowOnlyOnceCommitted) {
    world().FindComponents<Tool>();
    Object& staged = world().CreateStaged("staged");
    Tool& tool = staged.Add<Tool>();
    EXPECT_TRUE(world().FindComponents<Tool>().empty());
    world().Commit({&staged});
    EXPECT_EQ(world().FindComponent<Tool>(), &tool);
}

}  // namespace
}  // namespace whittle::test
