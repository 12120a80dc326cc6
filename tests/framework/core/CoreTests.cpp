/*
 * Covers the core of the framework: singletons found in the scene, events, collection and vector
 * helpers, trees of status values and the wrapper around an Animator. The parts are independent,
 * so the tests share no fixture and create an app only where objects, logs or assets are needed.
 * Several expected results depend on the order in which a container holds its entries, which the
 * tests make visible by writing to a string.
 */
#include <gmock/gmock.h>

#include "engine/assets/Catalogue.h"
#include "engine/assets/DataNode.h"
#include "framework/core/AnimatorSystem.h"
#include "framework/core/EventContainer.h"
#include "framework/core/PimbleCollections.h"
#include "framework/core/Singleton.h"
#include "framework/core/status/StatusTree.h"
#include "tests/support/TestApp.h"

namespace saltpaw {
namespace {

using Status::StatusNode;
using testing::ElementsAre;
using testing::HasSubstr;

// Two different bases of the same name: the first only finds an instance that is already in the
// scene, the second creates one when it is missing.
struct Harbour final : SceneSingleton<Harbour> {};
struct Lighthouse final : KestrovFramework::Common::SceneSingleton<Lighthouse> {};

TEST(SceneSingleton, IsFoundAlsoWhenOffButNeverInATemplateOrHiddenOrAfterQuit) {
    TestApp app;
    app.Register<Harbour>();
    SceneObject& hidden = app.Spawn("{active: false, components: {Harbour: }}");
    hidden.SetHideFlags(HideFlags::kHiddenAndNeverSaved);
    // The flag hides the object from the search. A miss returns null and logs an error, but does
    // not throw.
    EXPECT_EQ(Harbour::Instance(), nullptr);
    EXPECT_THAT(app.TakeErrors(), ElementsAre("Harbour 싱글턴 클래스 없음"));

    hidden.SetHideFlags(2);
    // Being inactive is no obstacle, as the object was spawned switched off.
    EXPECT_EQ(Harbour::Instance(), hidden.GetComponent<Harbour>());
    hidden.SetActive(true);
    app.GetApp().Quit();
    // After quitting, the instance is refused although its object was there and active. This is a
    // warning and not an error, so late callers have to expect null.
    EXPECT_EQ(Harbour::Instance(), nullptr);
    EXPECT_THAT(app.TakeWarnings(), ElementsAre(HasSubstr("Instance 'Harbour' already destroyed")));
}

TEST(SceneSingleton, AnyDestroyedOneIsForgottenAndTheNextAccessSearchesAgain) {
    TestApp app;
    app.Register<Harbour>();
    SceneObject& first = app.Spawn("{components: {Harbour: }}");
    SceneObject& second = app.Spawn("{components: {Harbour: }}");
    EXPECT_EQ(Harbour::Instance(), first.GetComponent<Harbour>());
    // The destroyed one was not the instance in use. Whatever is forgotten because of it, the next
    // access must arrive at the first again.
    second.Destroy();
    app.Step();
    EXPECT_EQ(Harbour::Instance(), first.GetComponent<Harbour>());
    first.Destroy();
    app.Step();
    EXPECT_EQ(Harbour::Instance(), nullptr);
    EXPECT_THAT(app.TakeErrors(), ElementsAre("Harbour 싱글턴 클래스 없음"));
}

TEST(SceneSingleton, TheFrameworksKindMakesItsOwnObject) {
    TestApp app;
    // Neither registered nor spawned beforehand: the first access makes the object, and the next
    // line shows that there is just one.
    EXPECT_EQ(Lighthouse::Instance()->Name(), "Lighthouse (Singleton)");
    EXPECT_EQ(World::Current().FindAll<Lighthouse>().size(), 1u);
}

TEST(EventContainer, HoldsEachHandlerOnceAndDeliversToASnapshot) {
    struct Other final : Observe::IObserveEventData {};
    // Being Tracked lets the bus notice that a listener has died.
    struct Listener : Tracked {
        void A(const Observe::EmptyData&) { heard += 'a'; }
        void B(const Observe::EmptyData&) {
            heard += 'b';
            bus -= {this, &Listener::A};
        }
        Observe::EventContainer<Observe::EmptyData> bus;
        std::string heard;
    } listener;
    listener.bus += {&listener, &Listener::A};
    listener.bus += {&listener, &Listener::B};
    // Adding A again does not double it but moves it behind B, so the order is now B, A.
    listener.bus += {&listener, &Listener::A};
    {
        auto gone = std::make_unique<Listener>();
        // This listener is gone before the first event, and its entry must be skipped without
        // touching the dead object.
        listener.bus += {gone.get(), &Listener::A};
    }
    // Data of another type is ignored. The first matching event then goes to B and A: B removes A,
    // but A is still told because delivery runs over a snapshot. The second event finds only B,
    // which makes "bab".
    listener.bus.Invoke(Other());
    listener.bus.Invoke(Observe::EmptyData());
    listener.bus.Invoke(Observe::EmptyData());
    EXPECT_EQ(listener.heard, "bab");
}

TEST(Pimble, AWeightedPickGivesEachItemItsShare) {
    const TestApp app;
    // The items equal their own indexes, so a picked item can be used directly to count itself.
    const std::vector<std::size_t> items{0, 1, 2};
    const std::pair<std::vector<int>, std::vector<double>> cases[] = {
        {{1, 1, 0}, {0.5, 0.5, 0}}, {{0, 5, 0}, {0, 1, 0}}, {{1, 0, 3}, {0.25, 0, 0.75}}, {{0, 0, 0}, {1, 0, 0}}};
    // A weight of 0 must never be picked, so its share has no tolerance. For the others 0.03 is
    // nearly four standard deviations at 4000 draws. If all weights are 0, the first item is
    // always taken.
    for (const auto& [weights, shares] : cases) {
        std::vector<double> seen(3);
        for (int i = 0; i < 4000; ++i) seen[Pimble::GetRandomItemByProb(items, weights)] += 1.0 / 4000;
        for (const std::size_t i : items) EXPECT_NEAR(seen[i], shares[i], shares[i] == 0 ? 0 : 0.03);
    }
}

TEST(Pimble, AnglesRunCounterClockwiseUpTo360) {
    // The angle is measured from the x axis and never negative: straight down is 270 and not -90.
    // A zero vector has no direction and gives 0.
    for (const auto& [to, degrees] :
         {std::pair{Vec2(0, 1), 90}, {Vec2(0, -1), 270}, {Vec2(-1, 0), 180}, {Vec2(1, 0), 0}, {Vec2(), 0}}) {
        EXPECT_NEAR(Pimble::GetAngleRange360By2D({1, 0}, to), degrees, 1e-3);
    }
}

TEST(Pimble, APartialShuffleLeavesTheRestAndAnEmptyListIsLogged) {
    TestApp app;
    std::vector<int> list{0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    // Only the first 8 places take part. The chance that they come out sorted is one in 40320.
    Pimble::Shuffle(list, 8);
    EXPECT_FALSE(std::ranges::is_sorted(list));
    EXPECT_THAT(std::vector(list.begin() + 8, list.end()), ElementsAre(8, 9));
    EXPECT_EQ(Pimble::GetRandomItem(std::vector<int>{}), 0);
    EXPECT_EQ(app.TakeErrors().size(), 1u);
}

TEST(Pimble, VectorsAndLookUpsGiveTheirEdgeValues) {
    const Vec3 p0(0, 0, 0), p1(1, 2, 0), p2(3, 2, 0), p3(4, 0, 1);
    EXPECT_EQ(Pimble::Bezier(p0, p1, p2, p3, -1), p0);
    EXPECT_EQ(Pimble::Bezier(p0, p1, p2, p3, 2), p3);
    // Halfway along, the curve is (p0 + 3 * p1 + 3 * p2 + p3) / 8, for x (0 + 3 + 9 + 4) / 8 = 2.
    // Parameters outside 0 to 1 are held at the ends.
    EXPECT_EQ(Pimble::Bezier(p0, p1, p2, p3, 0.5f), Vec3(2, 1.5f, 0.125f));
    EXPECT_EQ(Pimble::GetDirection({1, 2, 3}, {1, 2, 3}), Vec3());
    EXPECT_EQ(Pimble::GetDirectionWithNoZ({0, 0, 0}, {0, 3, 9}), Vec3(0, 1, 0));
    // Each component moves 1 away from zero, so -0.5 becomes -1.5, and a 0 stays as it is.
    EXPECT_EQ(Pimble::IncreasedVector3({0, 2, -0.5f}), Vec3(0, 3, -1.5f));

    const std::vector<int> list{4, 5};
    int found = -1;
    EXPECT_TRUE(Pimble::TryGetItemAtIndex(list, 1, found));
    EXPECT_EQ(found, 5);
    // A failed look-up also resets the result to 0, so an earlier value doesn't survive in it.
    for (const int outside : {2, -1}) {
        EXPECT_FALSE(Pimble::TryGetItemAtIndex(list, outside, found));
        EXPECT_EQ(found, 0);
    }

    PimbleStack<int> stack;
    EXPECT_EQ(stack.Pop(), 0);
    stack.Push(7);
    stack.Push(8);
    EXPECT_EQ(stack.Pop(), 8);
    EXPECT_TRUE(stack.IsPopable());
    EXPECT_THAT(stack.LIST(), ElementsAre(7));
}

TEST(PimbleList, KeepsItsIndexesRightThroughEveryChange) {
    TestApp app;
    PimbleList<char> list;
    for (const char item : {'a', 'b', 'c', 'a'}) list.Add(item);
    // The second a is refused with an error, because an item may occur only once.
    EXPECT_EQ(app.TakeErrors().size(), 1u);
    // Removing puts the last item into the gap: a, b, c becomes c, b. With d in front and c
    // replaced by e the list is d, e, b, so removing b leaves d, e. The order of the items is
    // therefore not kept, and the stored indexes have to follow each of these moves.
    EXPECT_TRUE(list.Remove('a'));
    list.Insert(0, 'd');
    list.Set(1, 'e');
    EXPECT_TRUE(list.Remove('b'));
    EXPECT_THAT(list.LIST(), ElementsAre('d', 'e'));
    EXPECT_EQ(list.IndexOf('e'), 1);
    for (const char gone : {'a', 'b', 'c'}) EXPECT_FALSE(list.Contains(gone));
}

TEST(StatusNode, AChangeClimbsAndTheTopHearsFirst) {
    const auto leaf = StatusNode::NewValueTypeNode("leaf", 3);
    const auto sum = StatusNode::NewSumTypeNode("sum", std::vector{StatusNode::NewValueTypeNode("base", 2), leaf});
    std::string heard;
    leaf->AddModifiedEvent([&] { heard += "leaf"; });
    sum->AddModifiedEvent([&] { heard += "sum "; });
    // The leaf is already a child and isn't counted again: 2 + 4 = 6, not 10. The change climbs to
    // the sum before the leaf's own listeners are told.
    sum->AddChild(leaf);
    leaf->SetValue(4);
    EXPECT_EQ(sum->Value(), 6);
    EXPECT_EQ(heard, "sum leaf");

    EXPECT_TRUE(sum->TryRemove(leaf));
    // Removing a child doesn't recalculate the sum. It keeps 6 until UpdateValue is called.
    EXPECT_EQ(sum->Value(), 6);
    sum->UpdateValue();
    EXPECT_EQ(sum->Value(), 2);
}

TEST(StatusTree, BonusesMultiplyOrDivideTheBase) {
    Status::StatusTree tree;
    tree.Initialize("speed", StatusNode::NewValueTypeNode("base", 10));
    tree.SumNode()->AddChild(StatusNode::NewValueTypeNode("bonus", 0.5f));
    tree.MultValueNode()->SetValue(2);
    // Bonuses add up on top of 1, and the multiplier then applies to the result: 10 * (1 + 0.5) *
    // 2 = 30.
    EXPECT_EQ(tree.RootNode()->Value(), 30);

    Status::StatusDivideCalculator delay;
    delay.Initialize("delay", StatusNode::NewValueTypeNode("base", 10));
    delay.SumNode()->AddChild(StatusNode::NewValueTypeNode("bonus", 1));
    // Here the same sum divides, as suits a delay that bonuses shorten: 10 / (1 + 1) = 5.
    EXPECT_EQ(delay.RootNode()->Value(), 5);
}

// The names of the values matter, since they must match the parameters of the controller below.
enum class FishRod { Idle, Reeling, Catch };

TEST(AnimatorSystem, NamesEachParameterAfterItsValueAndIsQuietWithoutAnAnimator) {
    TestApp app;
    // The controller has to be in the catalogue before the spawn, which refers to it by its name.
    Catalogue::Add("", "Rod",
                   std::make_unique<AnimatorController>(DataNode::Parse(R"(
        parameters: {Idle: Trigger, Reeling: Bool, Catch: Trigger}
        clips: {Still: {}}
        layers: [{states: {Still: }}]
    )",
                                                                        "Rod")));
    Animator& animator = *app.Spawn("{components: {Animator: {controller: Rod}}}").GetComponent<Animator>();
    app.Step();

    AnimatorSystem<FishRod> rod(&animator);
    EXPECT_EQ(AnimatorSystem<FishRod>::GetAnimationMapInfo(FishRod::Catch).hash, Animator::ParameterId("Catch"));
    rod.SetTrigger(FishRod::Idle);
    rod.SetTrigger(FishRod::Catch);
    rod.SetBool(FishRod::Reeling, true);
    // Reading a trigger as a bool shows whether it is set. No frame runs between setting and
    // reading.
    EXPECT_TRUE(animator.GetBool(Animator::ParameterId("Idle")));
    EXPECT_TRUE(rod.GetBool(FishRod::Reeling));

    // Clears the triggers only and leaves the bool Reeling as it was.
    rod.AllResetTrigger();
    for (const char* name : {"Idle", "Catch"}) EXPECT_FALSE(animator.GetBool(Animator::ParameterId(name)));
    EXPECT_TRUE(rod.GetBool(FishRod::Reeling));

    const std::array onlyCatch{FishRod::Catch};
    // A system built for some of the values knows no others, and using one of those throws instead
    // of being ignored.
    AnimatorSystem<FishRod> catcher(&animator, onlyCatch);
    catcher.SetTrigger(FishRod::Catch);
    EXPECT_TRUE(animator.GetBool(Animator::ParameterId("Catch")));
    EXPECT_THROW(catcher.SetTrigger(FishRod::Idle), std::out_of_range);

    // Set to false first, so the last check can tell that the later true never reached the old
    // animator. Without an animator, setting does nothing and reading gives false.
    rod.SetBool(FishRod::Reeling, false);
    rod.UpdateAnimator(nullptr);
    rod.SetBool(FishRod::Reeling, true);
    EXPECT_FALSE(rod.GetBool(FishRod::Reeling));
    EXPECT_FALSE(animator.GetBool(Animator::ParameterId("Reeling")));
}

}  // namespace
}  // namespace saltpaw
