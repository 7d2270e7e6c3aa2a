#include <gtest/gtest.h>

#include "support/TestWorld.h"

namespace whittle::test {
namespace {

struct Tool : Component {};
struct Blade : Tool {};
struct Other : Component {};
struct Labelled {
    virtual ~Labelled() = default;
    int label = 7;
};
// Its Component part does not start it, so a cast from Component to it moves the pointer.
struct Marked : Labelled, Tool {};
struct Stamped : Marked {};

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

// Casts are remembered per dynamic type, so asking again, after the answer was "none" or after a
// moved pointer, must give what dynamic_cast gives.
TEST_F(ComponentIndexTest, GetFindsSubtypesByTheSameCastEveryTime) {
    Object& object = Make("object");
    Other& other = object.Add<Other>();
    Stamped& stamped = object.Add<Stamped>();
    Blade& blade = object.Add<Blade>();
    for (int ask = 0; ask < 3; ++ask) {
        EXPECT_EQ(object.Get<Tool>(), static_cast<Tool*>(&stamped));
        EXPECT_EQ(object.Get<Marked>(), static_cast<Marked*>(&stamped));
        EXPECT_EQ(object.Get<Marked>()->label, 7);
        EXPECT_EQ(object.GetAll<Tool>(), (std::vector<Tool*>{&stamped, &blade}));
        EXPECT_EQ(object.Get<Other>(), &other);
        EXPECT_EQ(Make("empty").Get<Blade>(), nullptr);
    }
    Destroy(stamped);
    EXPECT_EQ(object.Get<Tool>(), &blade);
    EXPECT_EQ(object.Get<Marked>(), nullptr);
}

}  // namespace
}  // namespace whittle::test
