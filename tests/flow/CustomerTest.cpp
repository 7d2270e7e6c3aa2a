/*
 * Checks the customer's arrival, the serving of the finished dish and the farewell, along with the
 * day label. These sequences start when their object is switched on, so each test fills in the
 * references while it is off and then activates it. Timings are checked to the frame: the tests
 * step to one frame before an event, confirm that nothing has changed, and take one more step.
 * Frame counts in a test add up from the activation, so an extra step in the middle would shift
 * every later check.
 */
#include "flow/CustomerAnimation.h"
#include "flow/CustomerEndAnimation.h"
#include "flow/DayLabel.h"
#include "flow/DishServing.h"
#include "platform/settings/Settings.h"
#include "platform/ui/Text.h"
#include "flow/CustomerManager.h"
#include "flow/FigureAnimator.h"
#include "flow/Manager.h"
#include "flow/NormalManager.h"
#include "support/TestWorld.h"

namespace whittle::test {
namespace {

// Holds what the arrival and the farewell share: a customer waiting off to the left, the place to
// walk to, and a button and a picture that start out hidden.
class Customer : public TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        customer = &Make("customer");
        customer->transform().SetPosition(vec3(-5, 0, 3));
        anim = &customer->Add<FigureAnimator>();
        place = &Make("place");
        place->transform().SetPosition(vec3(0, 0, 3));
        startButton = &Make("start");
        startButton->SetActive(false);
        picture = &Make("picture");
        picture->SetActive(false);
    }
    // An arrival object, off until its level part switches it on.
    Object& Arrival() {
        Object& arrival = Make("arrival");
        arrival.SetActive(false);
        auto& a = arrival.Add<CustomerAnimation>();
        a.startButton = *startButton;
        a.anim = anim;
        a.obj = *customer;
        a.position = *place;
        a.spriteCustomer = *picture;
        return arrival;
    }
    Object *customer = nullptr, *place = nullptr, *startButton = nullptr, *picture = nullptr;
    FigureAnimator* anim = nullptr;
};

TEST_F(Customer, TheArrivalShowsTheStartButtonTwoAndAHalfSecondsLaterAndNotBefore) {
    Object& arrival = Arrival();
    Step();
    arrival.SetActive(true);
    // Walking is switched on by the activation itself, before any frame has been stepped.
    EXPECT_TRUE(anim->GetBool("Walk"));
    Step(FramesFor(2));
    EXPECT_FALSE(anim->GetBool("Walk"));
    EXPECT_TRUE(picture->activeSelf());
    EXPECT_LT(glm::distance(customer->transform().position(), place->transform().position()), 1e-4f);
    // Together with the two seconds above, this ends one frame before 2.5 seconds.
    Step(FramesFor(0.5) - 1);
    EXPECT_FALSE(startButton->activeSelf());
    Step();
    EXPECT_TRUE(startButton->activeSelf());
}

TEST_F(Customer, PressingStartHidesItAndEndsTheArrivalPart) {
    Object& arrival = Arrival();
    auto& part = Make("arrival part").Add<CustomerManager>();
    part.objects = {Ref<Object>(arrival)};
    Object& station = Make("station");
    station.SetActive(false);
    auto& next = Make("next part").Add<NormalManager>();
    next.objects = {Ref<Object>(station)};
    Object& camera = Make("camera");
    auto& cam = camera.Add<Camera>();
    Object& view = Make("view");
    view.Add<Camera>().SetEnabled(false);
    Object& done = Make("done");
    auto& m = Make("managers").Add<Manager>();
    m.waitTimes = {0.5f};
    m.startButton = *startButton;
    m.doneButton = done;
    m.managers = {Ref<PartManager>(part), Ref<PartManager>(next)};
    m.cam = cam;
    m.cameras = {Ref<Object>(view), Ref<Object>(view)};
    // After these frames the manager has switched on the first part's objects. The arrival's own
    // 2.5 seconds count from that moment.
    Step(FramesFor(1.2) + 1);
    ASSERT_TRUE(arrival.activeSelf());
    Step(FramesFor(2.5));
    ASSERT_TRUE(startButton->activeSelf());
    m.StartButton();
    // One press hides the button, switches off the objects of the arrival part and moves the
    // manager on to the next part.
    EXPECT_FALSE(startButton->activeSelf());
    EXPECT_FALSE(arrival.activeSelf());
    EXPECT_EQ(m.nextLevelForTests(), 1);
}

class Farewell : public Customer {
protected:
    void SetUp() override {
        Customer::SetUp();
        piece = &Make("piece");
        piece->transform().SetPosition(vec3(0, 1, 0));
        // The uneven rotation makes it visible that the set-down straightens the piece; from an
        // upright start the later check would prove nothing.
        piece->transform().SetEulerAngles(vec3(10, 200, 30));
        down = &Make("down");
        down->transform().SetPosition(vec3(0, 1.5f, 1));
        up = &Make("up");
        up->transform().SetPosition(vec3(0, 3, 1));
        go = &Make("go");
        go->transform().SetPosition(vec3(8, 0, 3));
        confetti = &Make("confetti");
        confetti->SetActive(false);
        nextDay = &Make("next day");
        nextDay->SetActive(false);
        farewell = &Make("farewell");
        farewell->SetActive(false);
        auto& f = farewell->Add<CustomerEndAnimation>();
        f.customerGoPosition = *go;
        f.anim = anim;
        f.obj = *piece;
        f.objPosition = *down;
        f.objUpPosition = *up;
        f.confetti = *confetti;
        f.nextDayButton = *nextDay;
        bubble = &Make("order bubble");
        f.spriteCustomer = *bubble;
        // The world steps once before the farewell is switched on, so the times in the tests count
        // from the activation.
        Step();
        farewell->SetActive(true);
    }
    Object *piece = nullptr, *down = nullptr, *up = nullptr, *go = nullptr, *confetti = nullptr, *nextDay = nullptr,
           *farewell = nullptr, *bubble = nullptr;
};

TEST_F(Farewell, HidesThePieceAt4Point8AndShowsTheNextDayButtonAt7Point5) {
    Step(FramesFor(2.3));
    EXPECT_TRUE(confetti->activeSelf());
    EXPECT_TRUE(anim->GetBool("Victory"));
    // The 2.3 seconds already stepped are subtracted, so this stops one frame before 4.8 seconds.
    Step(FramesFor(4.8 - 2.3) - 1);
    EXPECT_TRUE(piece->activeSelf());
    // The piece started at z 0 and the customer stands at z 3, so equal depths show that the piece
    // was brought to the customer.
    EXPECT_NEAR(piece->transform().position().z, customer->transform().position().z, 1e-4f);
    Step();
    EXPECT_FALSE(piece->activeSelf());
    Step(FramesFor(7.5 - 4.8) - 1);
    EXPECT_FALSE(nextDay->activeSelf());
    EXPECT_TRUE(anim->GetBool("Walk"));
    Step();
    EXPECT_TRUE(nextDay->activeSelf());
    Step(FramesFor(1.5));
    EXPECT_LT(glm::distance(customer->transform().position(), go->transform().position()), 1e-4f);
    // The exit lies along positive x from the customer, and a turn of 90 degrees about y faces
    // that way.
    EXPECT_NEAR(Math::Angle(customer->transform().rotation(), Math::Euler(0, 90, 0)), 0, 1e-2f);
}

TEST_F(Customer, TheArrivalShowsTheDayOfTheStoredLevelCount) {
    // A stored count of 0 is shown as day 1, while 3 and 41 are shown unchanged.
    for (auto [stored, shown] : {std::pair{0, "Day 1"}, std::pair{3, "Day 3"}, std::pair{41, "Day 41"}}) {
        Settings::SetInt("Level", stored);
        Object& label = Make("day");
        label.SetActive(false);
        auto& text = label.Add<Text>();
        label.Add<DayLabel>().text = &text;
        // The label is switched on only after the count is stored and the text is connected,
        // because it fills in the text on activation.
        label.SetActive(true);
        EXPECT_EQ(text.text, shown);
    }
}

TEST_F(Farewell, TheOrderBubbleHidesAsTheCustomerTurnsToLeave) {
    Step(FramesFor(4.9) - 1);
    EXPECT_TRUE(bubble->activeSelf());
    Step();
    EXPECT_FALSE(bubble->activeSelf());
}

TEST_F(Farewell, TheDishServedIsThePlayersPlateWithTheSidePiecesSetOnIt) {
    Object& plate = Make("plate");
    plate.transform().SetPosition(vec3(6, 1, 0));
    Object& placed = Make("placed piece");
    placed.transform().SetParent(&plate.transform(), false);
    placed.transform().SetLocalPosition(vec3(0.4f, 0, 0));
    Object& station = Make("finishing station");
    Object& pumpkin = Make("pumpkin");
    pumpkin.transform().SetParent(&station.transform(), false);
    station.SetActive(false);  // the station switched its objects off when it ended
    Object& serving = Make("serving");
    serving.SetActive(false);
    auto& s = serving.Add<DishServing>();
    s.dish = plate;
    s.dishScale = vec3(0.5f);
    s.sides = {Ref<Object>(pumpkin)};
    s.sideOffsets = {vec3(0.3f, 0.1f, 0.2f)};
    s.sideScales = {vec3(0.4f)};
    serving.SetActive(true);
    // The pumpkin's station is still off. It can be active in the hierarchy only because it now
    // hangs below the plate.
    EXPECT_TRUE(pumpkin.activeInHierarchy());
    EXPECT_EQ(pumpkin.transform().parent(), &plate.transform());
    // Offsets are in the plate's space and shrink with its scale of 0.5: (0.3, 0.1, 0.2) becomes
    // (0.15, 0.05, 0.1), added to the plate at (6, 1, 0).
    EXPECT_LT(glm::distance(pumpkin.transform().position(), vec3(6.15f, 1.05f, 0.1f)), 1e-5f);
    // The placed piece keeps its local 0.4, which the plate's scale turns into 0.2.
    EXPECT_LT(glm::distance(placed.transform().position(), vec3(6.2f, 1, 0)), 1e-5f) << "pieces stay as placed";
}

TEST_F(Farewell, ThePieceTurnsTwoWholeTurnsWhateverItsRotation) {
    Step(FramesFor(0.8) - 1);  // the set-down has ended, the spin starts next frame
    quat afterSetDown = piece->transform().rotation();
    EXPECT_NEAR(Math::Angle(afterSetDown, Math::Identity()), 0, 1e-2f);
    Step(FramesFor(0.75));  // a quarter of the spin's time, but out-quad: 7/16 of 720 degrees
    // Out-quad at a quarter of the time gives 1 - 0.75 * 0.75 = 7/16, and 7/16 of 720 is 315
    // degrees.
    EXPECT_NEAR(Math::Angle(piece->transform().rotation(), Math::Euler(0, 720 * 7 / 16.0f, 0)), 0, 0.05f);
    Step(FramesFor(2.25));
    // The spin has now run its full three seconds. Two whole turns end at the rotation they began
    // with, so the piece must match its pose after the set-down.
    EXPECT_NEAR(Math::Angle(piece->transform().rotation(), afterSetDown), 0, 1e-2f);
}

}  // namespace
}  // namespace whittle::test
