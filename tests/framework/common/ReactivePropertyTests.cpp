/*
 * Checks who is told about a changed value, in which order, and when that ends. The fixture's two
 * observers write to one list, one of them with the sign turned, so a single sequence shows both
 * who heard a value and when.
 */
#include <gmock/gmock.h>

#include "engine/scene/SceneObject.h"
#include "framework/common/ReactiveProperty.h"
#include "tests/support/TestApp.h"

namespace saltpaw::KestrovFramework::Common {
namespace {

using testing::ElementsAre;
using Observer = ReactiveProperty<int>::Observer;

struct Reactive : testing::Test {
    ReactiveProperty<int> value{5};
    std::vector<int> heard;
    // Kept by name because a property recognises an observer that it already has, which both
    // leaving and subscribing twice depend on.
    const Observer plain = [this](int now) { heard.push_back(now); };
    const Observer negated = [this](int now) { heard.push_back(-now); };
};

TEST_F(Reactive, TellsEachObserverOnceAndInOrderUntilItLeaves) {
    const auto handle = value.Subscribe(plain);
    // A second subscription gives no handle and no call. A new one is told the current value at
    // once, hence the 5 and -5.
    EXPECT_FALSE(value.Subscribe(plain));
    value.Subscribe(negated);
    // Setting the value it already has tells nobody.
    value.SetValue(5);
    value.SetValue(6);
    handle->Dispose();
    handle->Dispose();
    value.SetValue(7);
    value.Unsubscribe(negated);
    value.SetValue(8);

    EXPECT_THAT(heard, ElementsAre(5, -5, 6, -6, -7));
    EXPECT_EQ(static_cast<int>(value), 8);
}

TEST_F(Reactive, ASubscriptionEndsWithItsOwnerAndNotBefore) {
    TestApp app;
    Component& owner = app.Spawn("{}").AddComponent<Component>();
    value.Subscribe(plain, &owner);
    // An inactive owner still hears, so 6 arrives. Only its destruction ends the subscription,
    // after which the same observer is accepted again.
    owner.Object().SetActive(false);
    value.SetValue(6);
    owner.Object().Destroy();
    app.Step();
    value.SetValue(7);
    EXPECT_THAT(heard, ElementsAre(5, 6));
    EXPECT_TRUE(value.Subscribe(plain));
}

TEST_F(Reactive, ChangingTheObserversDuringANotificationEndsItWithAnError) {
    value.Subscribe([this](int now) {
        if (now == 6) value.Subscribe(negated);
        if (now == 7) value.Unsubscribe(plain);
    });
    value.Subscribe(plain);
    EXPECT_THROW(value.SetValue(6), std::logic_error);
    EXPECT_THROW(value.SetValue(7), std::logic_error);

    // Neither change inside the notifications took effect: negated is new here and hears -7, and
    // plain is still there for 8. The value itself was already set when the error came.
    value.Subscribe(negated);
    value.SetValue(8);
    EXPECT_THAT(heard, ElementsAre(5, -7, 8, -8));
}

}  // namespace
}  // namespace saltpaw::KestrovFramework::Common
