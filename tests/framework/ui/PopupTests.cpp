/*
 * Shows small popups through PopupManager and reads back sorting orders, counts, callbacks and
 * logged errors; the last test sends notices to Reddot. A popup is found by the path in its
 * kPopup, so the fixture registers the component and a template under that path before the first
 * Show. Refs kept across a frame tell whether a popup was destroyed.
 */
#include "engine/ui/Canvas.h"
#include "framework/services/settings/BuildSetting.h"
#include "framework/ui/popups/PopupManager.h"
#include "framework/ui/popups/Reddot.h"
#include "tests/framework/ui/FrameworkUiTest.h"

namespace saltpaw {
namespace {

using namespace KestrovFramework::UI;

constexpr std::string_view kPaths[] = {"P0", "P1", "P2", "P3", "P4"};

// The load type makes a new C++ type but not a new path: Popup<0> and Popup<0, ASSET_PACK> both
// load P0.
template <int N, EPopupLoadType Type = EPopupLoadType::RESOURCES>
class Popup : public KestrovPopup {
public:
    static constexpr PopupAttribute kPopup{kPaths[N], Type};
};

/// Closes when it is told that its animation is over, and is then destroyed.
class Slow final : public Popup<0> {
public:
    // Hides the P0 of the base, so that Slow has its own template and is still a Popup<0>.
    static constexpr PopupAttribute kPopup{"Slow"};

    std::string steps;
    Handler<> finish;

private:
    void PrevOpen() override { steps += "prevOpen "; }
    void PostOpen() override { steps += "postOpen "; }
    void PrevClose() override { steps += "prevClose "; }
    void PostClose() override { steps += "postClose "; }
    void AnimationClose(Handler<> callback) override { finish = callback; }
    bool IsDestroyImmediatelyWhenClose() const override { return true; }
};

class Unmarked final : public KestrovPopup {};

class Popups : public FrameworkUiTest {
protected:
    // The path is component name, template name and YAML key at once. For P0 the text becomes
    // components: {Canvas: {}, P0: {}}, with the Canvas that OrderOf reads.
    template <class T>
    void Provide(const std::string& folder = "Framework") {
        const std::string path(T::kPopup.path);
        ComponentRegistry::Current().Add(path, &MakeComponent<T>);
        AddTemplate(folder, path, fmt::format("components: {{Canvas: {{}}, {}: {{}}}}", path));
    }

    template <class T>
    T& Open() {
        if (!PopupManager::Instance().GetPopup<T>()) Provide<T>();
        return *Ref<T>(PopupManager::Instance().Show<T>());
    }

    static int OrderOf(const KestrovPopup& popup) { return popup.GetComponent<Canvas>()->sortingOrder; }
};

TEST_F(Popups, EachOpensInFrontAndIsMadeOnce) {
    Popup<0>& first = Open<Popup<0>>();
    EXPECT_EQ(OrderOf(first), 100);
    EXPECT_EQ(OrderOf(Open<Popup<1>>()), 101);

    std::string heard;
    PopupManager& manager = PopupManager::Instance();
    // The first repeat lifts the popup from 100 to 102, above the 101 of the other; the second
    // finds it in front and leaves it there. The later closing callback replaces the earlier one.
    manager.Show<Popup<0>>({}, [&] { heard += "replaced "; });
    EXPECT_EQ(manager.Show<Popup<0>>([&](Popup<0>&) { heard += "created "; }, [&] { heard += "closed"; }), &first);
    EXPECT_EQ(OrderOf(first), 102);
    first.Close();
    EXPECT_EQ(heard, "created closed");
    EXPECT_EQ(manager.GetActivatedPopupCount(), 1);
    EXPECT_EQ(manager.GetLastSortingOrder(), 102);
}

TEST_F(Popups, MakingOneMoreLeavesTheLastTwoClosedOnes) {
    const Ref<KestrovPopup> closed[] = {Open<Popup<0>>(), Open<Popup<1>>(), Open<Popup<2>>(), Open<Popup<3>>()};
    for (KestrovPopup* popup : closed) popup->Close();
    Open<Popup<4>>();
    Step();
    // Making the fifth destroyed the two that were closed first; two closed ones and the open one
    // remain, which makes 3.
    EXPECT_TRUE(!closed[0] && !closed[1] && closed[2] && closed[3]);
    EXPECT_EQ(PopupManager::Instance().GetPopupListCount(), 3);
}

TEST_F(Popups, ASubclassStandsInForItsBaseAndGoesAfterItsAnimation) {
    const Ref<Slow> slow = Open<Slow>();
    EXPECT_EQ(PopupManager::Instance().GetPopup<Popup<0>>(), nullptr);
    slow->steps.clear();
    // No P0 template exists here, so the answer can only be the Slow, though GetPopup looks for
    // the exact type.
    EXPECT_EQ(PopupManager::Instance().Show<Popup<0>>({}, [&] { slow->steps += "onClosed "; }), slow.Get());

    slow->Close();
    Step();
    // Alive after a frame, as the callback of its animation has not been called.
    ASSERT_TRUE(slow);
    slow->finish();
    EXPECT_EQ(slow->steps, "prevOpen postOpen prevClose onClosed postClose ");
    Step();
    EXPECT_FALSE(slow);
}

TEST_F(Popups, WhatCannotBeLoadedIsReportedAndNotShown) {
    PopupManager& manager = PopupManager::Instance();
    const std::string badPath = "[ KestrovPopupManager ] 팝업 로드 실패. Popup의 Popup 어트리뷰트 path를 확인해주세요.";
    AddTemplate("Framework", "P1", "name: WithoutThePopup");

    EXPECT_FALSE(manager.Show<Unmarked>([](Unmarked&) { ADD_FAILURE(); }));
    EXPECT_FALSE(manager.Show<Popup<0>>());
    EXPECT_FALSE(manager.Show<Popup<1>>());
    EXPECT_FALSE((manager.Show<Popup<2, EPopupLoadType::ASSET_PACK>>()));
    // Four failed shows give five errors, since the pack popup logs the null bundle and then the
    // failed load.
    EXPECT_EQ(TakeErrors(), (std::vector<std::string>{
                                "[ KestrovPopupManager ] 팝업 로드 실패. Unmarked에 Popup 어트리뷰트를 추가해주세요.",
                                badPath, badPath, "[ KestrovPopupManager ] 에셋번들이 null 입니다.", badPath}));
    EXPECT_EQ(manager.GetPopupListCount(), 0);
}

TEST_F(Popups, APackPopupComesFromTheBundleExceptInAServiceBuild) {
    using Packed = Popup<0, EPopupLoadType::ASSET_PACK>;
    namespace Build = KestrovFramework::BuildSetting;
    Spawn("components: {PopupManager: {_popupAssetBundle: Bundle}}");
    Provide<Packed>("Bundle");

    Build::BuildSetting::Instance()->SetDeploy(Build::EDeploy::SERVICE);
    EXPECT_FALSE(PopupManager::Instance().Show<Packed>());
    EXPECT_EQ(TakeErrors().at(0), "[ KestrovPopupManager ] 에셋팩이 null 입니다.");
    Build::BuildSetting::Instance()->SetDeploy(Build::EDeploy::STAGE);
    EXPECT_TRUE(PopupManager::Instance().Show<Packed>());
}

TEST_F(Popups, ARedDotFollowsItsKindsOnceItHasRun) {
    const char* form = "components: {Reddot: {reddotTypes: [None, Example]}}";
    SceneObject& early = Show(form);
    // Gone before the notices come, which have to pass it over.
    Show(form).Destroy();
    SceneObject& neverRan = Spawn("{active: false, components: {Reddot: {reddotTypes: [Example]}}}");
    Step();
    Reddot::Notify(ReddotType::None, true);
    EXPECT_FALSE(early.IsActive());

    Reddot::Notify(ReddotType::Example, true);
    // Made after the notice, it lights up too, so the state of a kind outlasts the call.
    SceneObject& late = Show(form);
    EXPECT_TRUE(early.IsActive() && late.IsActive());
    EXPECT_FALSE(neverRan.IsActive());
    Reddot::Notify(ReddotType::Example, false);
    EXPECT_FALSE(early.IsActive() || late.IsActive());
}

}  // namespace
}  // namespace saltpaw
