/*
 * Checks who hears an Event and for how long. A listener may be tied to an owner, whose end also
 * ends the listening, or have none and stay until the event is cleared. The handlers made by Note
 * write who heard what into one shared list, so a single comparison covers both the calls and
 * their order.
 */
#include "platform/core/Event.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/World.h"
#include "support/TestWorld.h"

namespace whittle::test {
namespace {

class Events : public TestWorld {
protected:
    Event<const std::string&> said;
    std::vector<std::string> heard;

    // The name is captured by value because the handler outlives the argument, while heard is
    // reached through the fixture.
    Event<const std::string&>::Handler Note(const std::string& who) {
        return [this, who](const std::string& what) { heard.push_back(who + ":" + what); };
    }
};

TEST_F(Events, AComponentsListenerEndsTheMomentTheComponentIsGone) {
    Object& ear = Make("ear");
    Component& owner = ear.Add<Component>();
    said.Subscribe(Note("ear"), owner);
    said.Subscribe(Note("always"));
    said.Raise("a");
    world().Destroy(ear);  // gone at once, though its memory lives to the end of the frame
    EXPECT_EQ(said.listenerCount(), 1);
    said.Raise("b");
    EXPECT_EQ(heard, (std::vector<std::string>{"ear:a", "always:a", "always:b"}));
}

TEST_F(Events, UnsubscribingRemovesOnlyThatOwnersListeners) {
    Component& one = Make("one").Add<Component>();
    Component& two = Make("two").Add<Component>();
    said.Subscribe(Note("one"), one);
    said.Subscribe(Note("one again"), one);
    said.Subscribe(Note("two"), two);
    said.Subscribe(Note("always"));
    // Both listeners of this owner go in one call, and the other owner's stays.
    said.Unsubscribe(one);
    said.Unsubscribe(std::weak_ptr<const void>{});  // no owner: the ownerless listener stays
    said.Raise("x");
    EXPECT_EQ(heard, (std::vector<std::string>{"two:x", "always:x"}));
}

TEST_F(Events, AnOwnerAlreadyGoneAtSubscribingIsNeverCalled) {
    Component& gone = Make("gone").Add<Component>();
    // The component has ended, but its memory remains until the end of the frame, so the reference
    // can still be passed on.
    world().Destroy(gone);
    said.Subscribe(Note("late"), gone);
    EXPECT_FALSE(said.hasListeners());
    said.Raise("x");
    EXPECT_TRUE(heard.empty());
}

// The list is copied for the raise: a listener added meanwhile waits for the next one, a listener
// removed meanwhile still hears this one, and an owner destroyed meanwhile hears nothing more.
TEST_F(Events, ChangesMadeWhileRaisingTakeEffectFromTheNextRaise) {
    Object& later = Make("later");
    Component& laterOwner = later.Add<Component>();
    Component& first = Make("first").Add<Component>();
    Component& third = Make("third").Add<Component>();
    said.Subscribe(
        [&](const std::string& what) {
            heard.push_back("first:" + what);
            if (what != "a") return;
            said.Subscribe(Note("added"), third);
            // The handler removes itself while it is running, which works because the raise goes
            // through its own copy of the list.
            said.Unsubscribe(first);
            world().Destroy(later);
        },
        first);
    said.Subscribe(Note("later"), laterOwner);
    said.Raise("a");
    said.Raise("b");
    // On "a", first is called, adds a listener that has to wait, and destroys the owner of later
    // before its turn. On "b", first is unsubscribed and later is gone, so only the added one
    // answers.
    EXPECT_EQ(heard, (std::vector<std::string>{"first:a", "added:b"}));
}

TEST_F(Events, EventsWithoutArgumentsAndWithSeveral) {
    Event<> ping;
    int pings = 0;
    ping.Subscribe([&] { ++pings; });
    ping.Raise();
    // Clearing also removes listeners without an owner, so the second raise leaves the count at 1.
    ping.Clear();
    ping.Raise();
    EXPECT_EQ(pings, 1);

    Event<int, float> moved;
    float sum = 0;
    moved.Subscribe([&](int a, float b) { sum += a + b; });
    moved.Raise(2, 0.5f);
    EXPECT_EQ(sum, 2.5f);
}

}  // namespace
}  // namespace whittle::test
