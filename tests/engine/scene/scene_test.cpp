/*
 * Checks the life of components, events, routines, the clock, scene switches and poses by running
 * frames and comparing what was told. Witness components and routines append words to one shared
 * string, and Told hands it over and empties it, so a comparison covers just what happened since
 * the last one. Actors stand in for ordinary components: they run a function in each frame and
 * count the events they hear. Several checks rely on exact times or scene numbers, and so on a
 * clock and a world that start fresh.
 */
#include <gmock/gmock.h>

#include "engine/core/clock.h"
#include "engine/scene/world.h"
#include "tests/support/frames.h"
#include "tests/support/log_capture.h"

namespace engine {
namespace {

using test::RunFrames;
using test::RunSeconds;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

// Shared by the whole file: words that a test doesn't take with Told would turn up in the next
// comparison in the same process.
std::string story;

/// What has happened since the last call.
std::string Told() { return std::exchange(story, ""); }

/// Tells of each of its hooks.
class Witness : public Component {
public:
    explicit Witness(std::string name) : _name(std::move(name)) {}

private:
    void Tell(const char* hook) { story += _name + "." + hook + " "; }
    void OnCreate() override { Tell("create"); }
    void OnEnable() override { Tell("enable"); }
    void OnStart() override { Tell("start"); }
    void OnPhysicsStep() override { Tell("step"); }
    void OnFrame() override { Tell("frame"); }
    void OnLateFrame() override { Tell("late"); }
    void OnDisable() override { Tell("disable"); }
    void OnDestroy() override { Tell("destroy"); }

    std::string _name;
};

class Actor : public Component {
public:
    // Starts as a function that does nothing, because calling an empty std::function throws.
    std::function<void()> eachFrame = [] {};
    // Read in OnEnable, which has already run when NewActor returns, so a test that sets it must
    // disable and enable the actor again.
    Event<>* heeds = nullptr;
    int heard = 0;

    void Hear() { ++heard; }

private:
    void OnEnable() override {
        if (heeds) Listen(*heeds, &Actor::Hear);
    }
    void OnFrame() override { eachFrame(); }
};

Actor& NewActor(const std::string& name = "Actor") { return World::Create(name).Add<Actor>(); }

TEST(Component, LivesThroughItsHooksInTheOrderOfAdding) {
    const Template pair{"Pair", [](SceneObject& root) {
                            root.AddChild("Child").Add<Witness>("a");
                            root.Add<Witness>("b");
                            story += "built ";
                        }};
    const Ref<SceneObject> root = pair.Instantiate();
    // Hooks wait until the whole template is built. They then follow the order of adding, not the
    // tree, so the child's component comes before its parent's.
    EXPECT_EQ(Told(), "built a.create a.enable b.create b.enable ");

    FrameLoop::RunFrame(0.02);
    EXPECT_EQ(Told(), "a.start b.start a.step b.step a.frame b.frame a.late b.late ");

    root->Child(0).SetActive(false);
    root->Child(0).SetActive(true);
    Destroy(root);
    EXPECT_TRUE(root);
    // A frame of one millisecond is too short for a physics step, so no "step" is told.
    FrameLoop::RunFrame(0.001);
    // Switching off and on tells at once and brings no second start. Destroy waits for the end of
    // the frame: both still get their frame hooks, and both are disabled before either is
    // destroyed.
    EXPECT_EQ(Told(), "a.disable a.enable a.frame b.frame a.late b.late a.disable b.disable a.destroy b.destroy ");
    EXPECT_FALSE(root);
}

TEST(Component, OnAnInactiveObjectSleepsUntilThatIsActive) {
    SceneObject& parent = World::Create("Parent");
    parent.SetActive(false);
    parent.AddChild("Child").Add<Witness>("a").SetEnabled(false);
    RunFrames();
    EXPECT_EQ(Told(), "");
    parent.SetActive(true);
    // Creation needs just an active object, while enabling also needs the component itself to be
    // enabled, so "enable" stays out.
    EXPECT_EQ(Told(), "a.create ");
}

TEST(Component, ThatGoesThroughAnEmptyRefIsLoggedAndTheRestGoOn) {
    const test::LogCapture log;
    const Ref<SceneObject> target = World::Create("Target");
    DestroyNow(target);
    World::Create("Newcomer");
    // Going through the empty Ref throws inside the frame hook. The loop must log it under the
    // object's name and still call the next actor.
    NewActor("Careless").eachFrame = [target] { target->SetActive(false); };
    int frames = 0;
    NewActor().eachFrame = [&] { ++frames; };

    RunFrames();
    EXPECT_THAT(log.errors, ElementsAre(AllOf(HasSubstr("Careless"), HasSubstr("empty reference"))));
    EXPECT_EQ(frames, 1);
}

TEST(Event, SurvivesAnythingDuringARaise) {
    auto event = std::make_unique<Event<>>();
    Actor& removed = NewActor();
    Actor& destroyed = NewActor();
    Actor& added = NewActor();
    Actor& bystander = NewActor();
    // This listener is added first, so it acts before the actors are reached. Its last line
    // destroys the event in the middle of its own raise, and the listeners that remain must still
    // be called.
    event->Add([&] {
        event->Remove(&removed, &Actor::Hear);
        DestroyNow(destroyed.Object());
        event->Add(&added, &Actor::Hear);
        event.reset();
    });
    // The bystander is added twice but hears the event once: a repeated listener doesn't count
    // again.
    for (Actor* actor : {&removed, &destroyed, &bystander, &bystander}) event->Add(actor, &Actor::Hear);

    event->Raise();
    EXPECT_EQ(removed.heard + destroyed.heard + added.heard, 0);
    EXPECT_EQ(bystander.heard, 1);
}

TEST(Event, IsListenedToOnlyWhileEnabled) {
    Event<> event;
    Actor& actor = NewActor();
    actor.heeds = &event;
    // The actor was enabled before heeds was set, so the first false is needed to make the next
    // true listen. A final count of 1 shows that disabling takes the listener off.
    for (const bool enabled : {false, true, false, true}) {
        actor.SetEnabled(enabled);
        event.Raise();
    }
    EXPECT_EQ(actor.heard, 2);
    EXPECT_EQ(event.Count(), 1);
}

Routine Inner() {
    co_await NextPhysicsStep();
    story += Clock::InPhysicsStep() ? "step " : "astray ";
    throw std::runtime_error{"inner"};
}

Routine EveryWait(RoutineHandle other) {
    co_await EndOfFrame();
    story += "end ";
    // Waits until the other routine has ended, here a timer of half a second, which the time
    // printed next confirms.
    co_await other;
    story += fmt::format("{:.1f} ", Clock::Time());
    // The exception thrown in Inner comes out at this wait and ends this routine too, so the last
    // word is never told; it is logged once, at the outermost routine.
    co_await Inner();
    story += "unreached ";
}

TEST(Routine, WaitsInEveryWayAndHandsExceptionsOutward) {
    const test::LogCapture log;
    Actor& actor = NewActor();
    const RoutineHandle routine = actor.StartRoutine(EveryWait(actor.After(Seconds(0.5f), [] {})));
    RunSeconds(1);
    EXPECT_EQ(Told(), "end 0.5 step ");
    EXPECT_FALSE(routine.IsRunning());
    EXPECT_THAT(log.errors, ElementsAre(HasSubstr("inner")));
}

Routine DestroyOwnObject(Actor* owner, std::shared_ptr<int> held) {
    co_await NextFrame();
    DestroyNow(owner->Object());
    *held = owner->heard + 1;
    co_await NextFrame();
    *held = -1;
}

TEST(Routine, MayDestroyItsOwnerAndThenEndsAtItsNextWait) {
    const auto held = std::make_shared<int>(0);
    Actor& actor = NewActor();
    actor.StartRoutine(DestroyOwnObject(&actor, held));
    RunFrames(3);
    EXPECT_EQ(*held, 1);
    // The routine held its own copy of the pointer. A count of 1 shows that its frame was freed
    // when it ended, not left suspended.
    EXPECT_EQ(held.use_count(), 1);
}

TEST(Clock, AtTimeScaleZeroOnlyFramesAndRealTimeGoOn) {
    Actor& actor = NewActor();
    actor.After(Seconds(0.1f), [] { story += "game "; });
    actor.After(RealSeconds(0.1f), [] { story += "real "; });
    const Ref<SceneObject> doomed = World::Create("Doomed");
    // The delay runs on game time, so it stands still with the time scale at 0.
    Destroy(doomed, 0.1f);

    Clock::SetTimeScale(0);
    RunSeconds(1);
    EXPECT_EQ(Told(), "real ");
    // Needs a clock on which no physics step has run before this test.
    EXPECT_EQ(Clock::FixedTime(), 0);
    EXPECT_TRUE(doomed);

    Clock::SetTimeScale(1);
    RunSeconds(0.2);
    EXPECT_EQ(Told(), "game ");
    EXPECT_NEAR(Clock::FixedTime(), 0.2f, 1e-4f);
    EXPECT_FALSE(doomed);
}

TEST(World, ASwitchWaitsForItsActivationAndKeepsOnlyTheKeptObjects) {
    World::RegisterScene("First", [](Scene& scene) {
        World::Keep(scene.Add("Kept").AddChild("KeptChild"));
        scene.Add("Passing").Add<Witness>("old");
    });
    World::RegisterScene("Second", [](Scene& scene) { scene.Add("New").Add<Witness>("new"); });
    FrameLoop::Launch({});
    EXPECT_EQ(World::LoadScene("Missing"), nullptr);

    // The name is found whatever its case; the unknown name above gives null.
    const auto load = World::LoadScene("second");
    load->allowActivation = false;
    RunFrames(5);
    EXPECT_FALSE(load->isDone);
    // Throws away what the old scene told while the load was held back, so the next comparison
    // starts at the switch.
    Told();

    load->allowActivation = true;
    RunFrames();
    // The old scene is torn down fully before the new one's objects are created. Compares the
    // beginning alone, as frame hooks follow.
    EXPECT_THAT(Told(), testing::StartsWith("old.disable old.destroy new.create new.enable new.start "));
    EXPECT_EQ(World::ActiveScene().BuildIndex(), 1);
    EXPECT_TRUE(World::Find("KeptChild"));
    EXPECT_FALSE(World::Find("Passing"));
}

TEST(Transform, KeepsItsWorldPoseUnderANewParentAndFollowsIt) {
    SceneObject& parent = World::Create("Parent", {1, 2, 3}, Euler(0, 90, 0));
    parent.SetLocalScale(Vec3{2});
    SceneObject& child = World::Create("Child", {5, 2, 3});
    child.SetParent(parent);
    // The child is 4 m along x from the parent. Undoing the turn of 90 degrees makes that 4 m
    // along z, and the scale of 2 halves it.
    EXPECT_LT(Distance(child.LocalPosition(), Vec3{0, 0, 2}), 1e-5f);
    EXPECT_LT(Angle(child.Rotation(), kNoRotation), 1e-2f);

    const uint32_t version = child.PoseVersion();
    parent.Move(kUp);
    // The child's version must change although just its parent moved, or anything that caches by
    // version would keep the old pose.
    EXPECT_NE(child.PoseVersion(), version);
    // A position that isn't a number is refused, and the child stays where the parent's move took
    // it.
    child.SetPosition(Vec3{NAN});
    EXPECT_LT(Distance(child.Position(), Vec3{5, 3, 3}), 1e-5f);
}

}  // namespace
}  // namespace engine
