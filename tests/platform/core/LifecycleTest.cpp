/*
 * Checks which lifecycle calls a component gets, when, and in what order, as objects are made,
 * switched, moved and destroyed. Recorder components write tagged call names into one shared
 * journal, and the tests compare it with the list they expect, mostly after clearing out the calls
 * made by their own setup. What is in the journal before Step() came at once; what Step() adds
 * belongs to a frame. Meddler makes a change from inside its own Update, which shows how the rest
 * of a running frame reacts.
 */
#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Ref.h"
#include "support/TestWorld.h"

namespace whittle::test {
namespace {

// Shared by all recorders, so the order between components shows as well as the order within one.
// Comparing the whole vector also catches calls that should not have come.
std::vector<std::string> journal;

class Recorder : public Component {
public:
    explicit Recorder(std::string tag = "r") : tag_(std::move(tag)) {}
    void Awake() override { journal.push_back(tag_ + ".Awake"); }
    void OnEnable() override { journal.push_back(tag_ + ".OnEnable"); }
    void Start() override { journal.push_back(tag_ + ".Start"); }
    void Update() override { journal.push_back(tag_ + ".Update"); }
    void OnDisable() override { journal.push_back(tag_ + ".OnDisable"); }
    void OnDestroy() override { journal.push_back(tag_ + ".OnDestroy"); }

private:
    std::string tag_;
};

class Lifecycle : public TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        // The journal outlives each test's world, so entries from an earlier test would otherwise
        // stand at the front of this one's list.
        journal.clear();
    }
};

using Calls = std::vector<std::string>;

TEST_F(Lifecycle, AwakeAndEnableAtOnceStartBeforeTheFirstUpdate) {
    Object& o = Make("o");
    o.Add<Recorder>("a");
    o.Add<Recorder>("b");
    // Each Add finishes both calls before it returns, so a's pair is complete before b's begins.
    EXPECT_EQ(journal, (Calls{"a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable"}));
    journal.clear();
    Step();
    // Start runs for both components before either one updates; the calls are not paired up per
    // component.
    EXPECT_EQ(journal, (Calls{"a.Start", "b.Start", "a.Update", "b.Update"}));
}

TEST_F(Lifecycle, ComponentEnabledDuringAFrameStartsNextFrame) {
    Object& o = Make("o");
    auto& late = o.Add<Recorder>("late");
    // Add has already sent Awake and OnEnable; switching off before the first step leaves Start
    // still owed.
    late.SetEnabled(false);
    Step();
    journal.clear();
    late.SetEnabled(true);
    // Enabling sends OnEnable at once, while the owed Start waits for the next step and comes just
    // before the first Update.
    EXPECT_EQ(journal, (Calls{"late.OnEnable"}));
    Step();
    EXPECT_EQ(journal, (Calls{"late.OnEnable", "late.Start", "late.Update"}));
}

TEST_F(Lifecycle, AwakeWaitsForTheObjectToBeActiveWhateverTheFlag) {
    Object& o = Make("o");
    o.SetActive(false);
    auto& r = o.Add<Recorder>("r");
    r.SetEnabled(false);
    EXPECT_TRUE(journal.empty());
    o.SetActive(true);
    // Awake needs only an active object. OnEnable needs the component's own flag too, which is
    // still false, so it is missing here.
    EXPECT_EQ(journal, (Calls{"r.Awake"}));
}

TEST_F(Lifecycle, SwitchingAParentOffDisablesChildrenOnlyOnARealChange) {
    Object& parent = Make("parent");
    Object& child = Make("child", &parent);
    child.Add<Recorder>("c");
    Object& off = Make("off", &parent);
    off.SetActive(false);
    // Added under an object that is already off, so it was never enabled and owes no OnDisable
    // when the parent goes off.
    off.Add<Recorder>("never");
    journal.clear();
    parent.SetActive(false);
    // The repeated call changes nothing, so it must not add a second c.OnDisable.
    parent.SetActive(false);
    EXPECT_EQ(journal, (Calls{"c.OnDisable"}));
    // The child is off only through its parent; its own flag stays true.
    EXPECT_FALSE(child.activeInHierarchy());
    EXPECT_TRUE(child.activeSelf());
}

TEST_F(Lifecycle, DestroyCountsAsGoneAtOnceAndFreesAtTheEndOfTheFrame) {
    Object& parent = Make("parent");
    Object& child = Make("child", &parent);
    auto& r = child.Add<Recorder>("c");
    Ref<Object> parentRef = parent;
    // Points at a component one level below the destroyed object, so the test sees whether
    // destruction reaches down the tree.
    Ref<Recorder> childRef = r;
    Step();
    journal.clear();
    Destroy(parent);
    EXPECT_FALSE(parentRef.alive());
    EXPECT_FALSE(childRef.alive());
    EXPECT_EQ(world().Find("child"), nullptr);
    EXPECT_EQ(journal, (Calls{"c.OnDisable", "c.OnDestroy"}));
    Step();
    // Still the two calls from Destroy: the frame that frees the objects neither repeats them nor
    // updates the component.
    EXPECT_EQ(journal.size(), 2u);  // no further calls
}

TEST_F(Lifecycle, DestroyingAComponentKeepsItsObject) {
    Object& o = Make("o");
    auto& r = o.Add<Recorder>("r");
    Destroy(r);
    EXPECT_EQ(o.Get<Recorder>(), nullptr);
    EXPECT_TRUE(Ref<Object>(o).alive());
}

// Starts like any component; its Update is Component's own, so step 5 leaves it out.
class Quiet : public Component {
public:
    explicit Quiet(std::string tag) : tag_(std::move(tag)) {}
    void Start() override { journal.push_back(tag_ + ".Start"); }

private:
    std::string tag_;
};

// Has no Update of its own, but its base has one.
class HeirOfRecorder : public Recorder {
public:
    using Recorder::Recorder;
};

TEST_F(Lifecycle, EveryUpdateOfItsOwnOrOfABaseIsCalledInAwakeOrderAmongThoseWithout) {
    Object& first = Make("first");
    first.Add<Recorder>("a");
    first.Add<Quiet>("q");
    first.Add<HeirOfRecorder>("heir");
    Object& second = Make("second");
    second.Add<Quiet>("q2");
    // Handed over ready made instead of being built by Add, yet it must be found for Start and
    // Update in the same way.
    second.AddComponent(std::make_unique<Recorder>("made elsewhere"));
    second.Add<Recorder>("b");
    journal.clear();
    Step();
    // q and q2 start but do not update. heir updates because the override it inherits from
    // Recorder counts as its own.
    EXPECT_EQ(journal, (Calls{"a.Start", "q.Start", "heir.Start", "q2.Start", "made elsewhere.Start", "b.Start",
                              "a.Update", "heir.Update", "made elsewhere.Update", "b.Update"}));
}

// Runs a step of its own inside its frame update, once.
class Meddler : public Component {
public:
    void Update() override {
        journal.push_back("meddler.Update");
        // The member is emptied before the call, so the step runs in one frame only, and the local
        // copy stays valid while it runs.
        if (auto step = std::exchange(meddle, nullptr)) step();
    }
    std::function<void()> meddle;
};

// One way to interfere with a later component, and whether that component should still update in
// the same frame. The lambdas in the table capture nothing, so they convert to plain function
// pointers.
struct MeddleCase {
    const char* name;
    void (*meddle)(Object& later, Object& spare);
    bool laterUpdates;
};

// Who updates is settled frame by frame, yet a change made by an earlier update in the same
// frame still decides whether a later component updates.
TEST_F(Lifecycle, AChangeMadeByAnEarlierUpdateReachesTheLaterOnesInTheSameFrame) {
    const MeddleCase cases[] = {
        {"nothing changed", [](Object&, Object&) {}, true},
        {"switched off", [](Object& later, Object&) { later.SetActive(false); }, false},
        {"disabled", [](Object& later, Object&) { later.Get<Recorder>()->SetEnabled(false); }, false},
        {"destroyed", [](Object& later, Object&) { Destroy(*later.Get<Recorder>()); }, false},
        {"moved under a switched-off parent",
         [](Object& later, Object& spare) { later.transform().SetParent(&spare.transform()); }, false},
        {"enabled again", [](Object& later, Object&) { later.Get<Recorder>()->SetEnabled(true); }, true},
        {"its parent switched on",
         [](Object& later, Object& spare) { later.transform().parent()->object().SetActive(true); }, true},
    };
    for (const MeddleCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Made before the recorder, so it is earlier in Awake order and its change comes before
        // the recorder's turn.
        Meddler& meddler = Make("meddler").Add<Meddler>();
        Object& holder = Make("holder");
        Object& later = Make("later", &holder);
        Recorder& recorder = later.Add<Recorder>("later");
        Object& spare = Make("spare");
        spare.SetActive(false);
        Step();
        const std::string name = c.name;
        // These two cases switch the recorder on in mid-frame, so it has to be off beforehand. The
        // full step that follows lets a frame pass without it first.
        if (name == "enabled again") recorder.SetEnabled(false);
        if (name == "its parent switched on") holder.SetActive(false);
        Step();
        journal.clear();
        // Captures by reference, which holds because the step below runs it while the loop's
        // variables still exist.
        meddler.meddle = [&] { c.meddle(later, spare); };
        Step();
        // Exactly one call counts as updated, so a doubled update fails the cases that expect one.
        const bool updated = std::count(journal.begin(), journal.end(), "later.Update") == 1;
        EXPECT_EQ(updated, c.laterUpdates);
        Destroy(meddler.object());
        // Takes later along, except in the moved case, where later hangs under spare and goes with
        // that instead. The last step frees them before the next case reuses the names.
        Destroy(holder);
        Destroy(spare);
        Step();
    }
}

// After a change in the middle of step 5 the rest of the frame goes on from the component after
// the one that made it, each once and in Awake order, those without an Update still left out.
TEST_F(Lifecycle, UpdatesAfterAChangeMidFrameGoOnFromTheNextInAwakeOrder) {
    Make("first").Add<Recorder>("first");
    Meddler& meddler = Make("meddler").Add<Meddler>();
    Object& mixed = Make("mixed");
    mixed.Add<Quiet>("quiet");
    mixed.Add<Recorder>("mixed");
    Recorder& last = Make("last").Add<Recorder>("last");
    Step();
    // Stays off for a whole frame, so the component is outside the settled set when the meddler
    // brings it back.
    last.SetEnabled(false);
    Step();
    journal.clear();
    meddler.meddle = [&] { last.SetEnabled(true); };
    Step();
    // last.OnEnable sits inside the meddler's update. first is not called again, and last needs no
    // Start because it had one in the first step.
    EXPECT_EQ(journal, (Calls{"first.Update", "meddler.Update", "last.OnEnable", "mixed.Update", "last.Update"}));
    journal.clear();
    Step();
    EXPECT_EQ(journal, (Calls{"first.Update", "meddler.Update", "mixed.Update", "last.Update"}));
}

}  // namespace
}  // namespace whittle::test
