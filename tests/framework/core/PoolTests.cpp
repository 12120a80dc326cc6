/*
 * Checks object pools at two levels: a single Factory cloning one template, and a keyed set that
 * builds a pool per template found under a label. Objects leave through Get or a lookup and come
 * back through their own Restore, which the test type counts. Idle and total counts, object
 * addresses and names show which object was served. Logged errors are taken from the app and
 * compared in order.
 */
#include <gmock/gmock.h>

#include "framework/core/pool/FactorySystem.h"
#include "tests/support/Allocations.h"
#include "tests/support/TestApp.h"

namespace saltpaw {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct Crate final : RecycleObject {
    void Restore() override {
        // Counted before the base class runs, so repeated calls are counted too, including those
        // that return nothing new to the pool.
        ++restores;
        RecycleObject::Restore();
    }

    CancellationToken Token() { return cancellationTokenSource.Token(); }

    int restores = 0;
};

struct LazyCrates final : FactorySystem::BaseFactoryInt<Crate> {
    using BaseFactoryInt::BaseFactoryInt;
    // Puts off building the pools until an id is asked for, instead of during Initialize.
    bool IsLazy() const override { return true; }
};

struct Pools : testing::Test {
    Pools() { app.Register<Crate>(); }

    Factory MakePool(int size, bool grows) {
        // The template's scale of 2 differs from the default, so a test can tell a reset to the
        // template from a reset to 1.
        return {*app.Spawn("{scale: 2, components: {Crate: }}").GetComponent<Crate>(), size, store, grows};
    }

    void Fill(FactorySystem::BaseFactoryInt<Crate>& crates) {
        // Initialize is a task, so a frame has to pass before its result is read.
        Task<> filling = crates.Initialize(store);
        app.Step();
        filling.Result();
    }

    // Must stay above store: members are initialised in declaration order, and store creates a
    // scene object that belongs in this app.
    TestApp app;
    Transform& store = SceneObject::Create("Store").GetTransform();
};

TEST_F(Pools, ADynamicPoolGrowsByItsSizeAndThenAllocatesNothing) {
    Factory pool = MakePool(4, true);
    // The fifth Get finds the four objects in use and adds four more, leaving 8 - 5 = 3 idle.
    for (int i = 0; i < 5; ++i) EXPECT_TRUE(pool.Get().IsLive());
    EXPECT_EQ(pool.IdleCount(), 3u);
    const auto churn = [&] {
        for (int i = 0; i < 100; ++i) pool.Get().Restore();
    };
    // An uncounted first round lets containers reach their working size, so that the second
    // measures the steady state.
    churn();
    EXPECT_EQ(CountAllocations(churn), 0u);
    EXPECT_EQ(pool.TotalCount(), 8u);
}

TEST_F(Pools, AFullFixedPoolTakesBackTheLastInUse) {
    Factory pool = MakePool(2, false);
    auto& first = static_cast<Crate&>(pool.Get());
    auto& second = static_cast<Crate&>(pool.Get());
    // With both objects out and no growth allowed, the pool restores the most recently issued one
    // and hands it out again, so its earlier holder loses it.
    EXPECT_EQ(&pool.Get(), &second);
    EXPECT_EQ(second.restores, 1);
    first.Restore();
    // Now first is the idle one and is served normally. The Get after it finds the pool exhausted
    // again and takes back first, by then the latest issued.
    EXPECT_EQ(&pool.Get(), &first);
    EXPECT_EQ(&pool.Get(), &first);
    EXPECT_EQ(pool.TotalCount(), 2u);
}

TEST_F(Pools, ReturningResetsTheObjectEndsItsTasksAndItsLeases) {
    Factory pool = MakePool(0, true);
    auto& crate = static_cast<Crate&>(pool.Get());
    Lease<Crate> lease = &crate;
    const CancellationToken token = crate.Token();
    crate.GetTransform().SetParent(nullptr);
    crate.GetTransform().SetLocalScale(Vec3(5));
    crate.Restore();
    // The second Restore must change nothing: a duplicate idle entry would let two callers receive
    // the same object.
    crate.Restore();
    EXPECT_TRUE(token.IsCancelled());
    EXPECT_EQ(pool.IdleCount(), 1u);
    EXPECT_EQ(crate.GetTransform().Parent(), &store);
    EXPECT_EQ(crate.GetTransform().LocalScale(), Vec3(2));

    ASSERT_EQ(&pool.Get(), &crate);
    EXPECT_FALSE(lease);
    // The lease dates from the previous use. It has to stay void although the same object is live
    // again at the same address.
    lease.Restore();
    EXPECT_TRUE(crate.IsLive()) << "a stale holder returned the next user's object";
}

TEST_F(Pools, AnIdWithoutAPoolIsLoggedAndServedByTheFirst) {
    app.AddTemplate("Crates", "7", "components: {Crate: }");
    app.AddTemplate("Crates", "8", "components: {Crate: }");
    app.AddTemplate("Crates", "9", "name: NotACrate");
    FactorySystem::BaseFactoryInt<Crate> crates("Crates");
    Fill(crates);
    EXPECT_EQ(crates.GetObject(8)->Name(), "8");
    EXPECT_EQ(crates.GetObject(9)->Name(), "7");
    // The first error comes from loading, where template 9 has no Crate; the second comes from the
    // lookup, which then falls back to the pool of 7.
    EXPECT_THAT(app.TakeErrors(), ElementsAre(HasSubstr("id=9"), HasSubstr("id = 9")));
}

TEST_F(Pools, AKeyThatRepeatsAnIdReplacesItsPoolAndWeighsTwiceInARandomPick) {
    // Keys are parsed as numbers, so "07" and "7" are both id 7 and the later template supplies
    // the pool.
    app.AddTemplate("Crates", "07", "components: {Crate: }");
    app.AddTemplate("Crates", "8", "components: {Crate: }");
    app.AddTemplate("Crates", "7", "components: {Crate: }");
    FactorySystem::BaseFactoryInt<Crate> crates("Crates");
    Fill(crates);
    EXPECT_EQ(crates.GetObject(7)->Name(), "7");
    EXPECT_EQ(crates.GetDefaultObject()->Name(), "7");

    int sevens = 0;
    for (int i = 0; i < 600; ++i) {
        Crate* crate = crates.GetRandomObject();
        sevens += crate->Name() == "7" ? 1 : 0;
        crate->Restore();
    }
    // The picks run over three entries, two of them id 7, so 600 * 2 / 3 = 400 are expected. The
    // tolerance of 50 is over four standard deviations.
    EXPECT_NEAR(sevens, 400, 50);
}

TEST_F(Pools, AnEmptyLabelGivesBareObjectsAndNoRandomOne) {
    FactorySystem::BaseFactoryInt<Crate> crates("Nothing");
    Fill(crates);
    EXPECT_THAT(app.TakeErrors(), ElementsAre(HasSubstr("label(=Nothing)")));
    EXPECT_EQ(crates.GetDefaultObject(), nullptr);
    EXPECT_THAT(app.TakeErrors(), ElementsAre());

    // The lookup still yields a usable object, but one that belongs to no pool, so its Restore can
    // only log.
    crates.GetObject(1)->Restore();
    EXPECT_THAT(app.TakeErrors(),
                ElementsAre("BaseFactoryInt:존재하지 않는 프리팹 ID입니다. id = 1",
                            "BaseFactoryInt:존재하지 않는 프리팹 ID입니다. id = 1", "_restore is null"));
    EXPECT_EQ(crates.GetRandomObject(), nullptr);
    EXPECT_THAT(app.TakeErrors(), ElementsAre("비어있는 list의 값을 얻으려고 듬."));
}

TEST_F(Pools, ALazySetMakesAPoolWhenItIsFirstAsked) {
    app.AddTemplate("Crates", "7", "components: {Crate: {poolSize: 3}}");
    LazyCrates crates("Crates");
    Fill(crates);
    EXPECT_TRUE(store.Children().empty());
    EXPECT_EQ(crates.GetObject(7)->Name(), "7");
    // The template's poolSize of 3 takes effect at the first request; until then store was empty.
    EXPECT_EQ(store.Children().size(), 3u);
}

}  // namespace
}  // namespace saltpaw
