/*
 * Poses a cat rig through its animator and reads the outcome off its child sprites: which eyes
 * show, what is worn, which parts are live. The fixture starts a test app, registers the
 * components, makes one cat and hands its animator to the pose system, which the tests then
 * command. Pose changes need the app to run before they can be read, while faces and costumes are
 * read straight after the call.
 */
#include <gmock/gmock.h>
#include <set>

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Template.h"
#include "game/shell/Game.h"
#include "game/shell/assets/ResourceManager.h"
#include "game/tutorial/TutorialHelper.h"
#include "game/view/cat/CatAnimationSystem.h"
#include "game/view/cat/CatCharacter.h"
#include "game/view/cat/CatFacialExpression.h"
#include "tests/support/TestApp.h"

namespace saltpaw {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using enum CatAnimationParams;

struct Cat : testing::Test {
    Cat() {
        // Has to come before Make, which takes a CatCharacter off the new object at once.
        RegisterGameComponents(ComponentRegistry::Current());
        cat = Make("Cats/Rig");
        poses.UpdateAnimator(cat->animator);
    }

    CatCharacter& Make(std::string_view address) {
        auto& made = *Instantiate(Catalogue::Get<Template>(address)).GetComponent<CatCharacter>();
        // The recycling callback does nothing, so after Restore the cat stays in the test's hands
        // and its parts can still be read.
        made.InitializeByFactory([](RecycleObject&) {});
        return made;
    }
    static SpriteRenderer& Part(const CatCharacter& of, std::string_view name) {
        return *TutorialHelper::FindChild(of.GetTransform(), name)->Object().GetComponent<SpriteRenderer>();
    }
    std::string Eyes() const { return Part(*cat, "Eyes").sprite->Name(); }
    // Lists sprites in the fixed order of the slots below, whatever was put on first, so the
    // ElementsAre checks depend on that order.
    std::vector<std::string> Worn() const {
        std::vector<std::string> worn;
        for (const char* slot :
             {"F_Helmat", "F_HatAccessory", "F_NeckAccessory", "F_BodyClothes", "B_BodyClothes", "Prop"}) {
            if (Part(*cat, slot).Object().IsActive()) worn.push_back(Part(*cat, slot).sprite->Name());
        }
        return worn;
    }

    // Declared first, so it is there before the cat is made and is destroyed after the other
    // members.
    TestApp app;
    Ref<CatCharacter> cat;
    CatAnimationSystem poses;
};

TEST_F(Cat, EachParameterHasItsPose) {
    const std::pair<CatAnimationParams, std::string_view> cases[] = {
        {IsSwim, "Swim"},    {IsSleep, "Sleep"},   {IsSitIdle, "Eat"},      {IsSitSleep, "Doze"},
        {IsReeling, "Reel"}, {FishCatch, "Catch"}, {Surprised, "Surprised"}};
    for (const auto& [parameter, state] : cases) {
        poses.PlayAnimation(parameter);
        app.Run(0.3);
        EXPECT_EQ(cat->animator->StateName(), state);
        poses.SetBool(parameter, false);
        // One cat serves all the cases, so it must be back at Stand before the next parameter is
        // tried.
        app.Run(1.5);
        EXPECT_EQ(cat->animator->StateName(), "Stand") << state;
    }
    poses.PlayAnimation(None);
    // An exact list: it also shows that none of the supported parameters above raised an error.
    EXPECT_THAT(app.TakeErrors(), ElementsAre("CatAnimationParams is not supported"));
}

TEST_F(Cat, ShowsItsBackWhenItGoesUpButNotWhenItSwims) {
    poses.PlayMovingBlend(1, 1);
    app.Run(0.2);
    EXPECT_TRUE(Part(*cat, "Nape").IsLive());
    EXPECT_FALSE(Part(*cat, "Mouth").IsLive());

    poses.PlayAnimation(IsSwim);
    app.Run(0.2);
    EXPECT_FALSE(Part(*cat, "Nape").IsLive());
    EXPECT_TRUE(Part(*cat, "Mouth").IsLive());
}

TEST_F(Cat, WakesWithAStartAndThenCalmsDown) {
    poses.PlayAnimation(IsSleep);
    app.Run(0.3);
    EXPECT_EQ(Eyes(), "CatEyesSleep");

    poses.PlayAnimation(Surprised);
    app.Run(0.3);
    // The surprise clears the sleep flag itself; the test never sets it to false.
    EXPECT_FALSE(poses.GetBool(IsSleep));
    EXPECT_EQ(Eyes(), "CatEyesSurprised");
    app.Run(1);
    EXPECT_EQ(Eyes(), "CatEyesIdle");
}

TEST_F(Cat, TriggersCanBeTakenBackAndNothingIsSetWithoutAnAnimator) {
    poses.PlayAnimation(Surprised);
    poses.PlayAnimation(FishCatch);
    // No time has passed since the two triggers were set, so both are still waiting and neither
    // may fire later.
    poses.AllResetTrigger();
    poses.UpdateAnimator(nullptr);
    poses.PlayAnimation(IsSwim);
    app.Run(0.3);
    EXPECT_EQ(cat->animator->StateName(), "Stand");
    EXPECT_FALSE(poses.GetBool(IsSwim));
}

TEST_F(Cat, AFaceThatIsNotListedChangesNothing) {
    // Joy differs from the idle face, so a fallback to the default would not pass for an unchanged
    // face.
    cat->catFacialExpression->UpdateFaceJoy();
    cat->catFacialExpression->UpdateFace(CatFaceType::None);
    EXPECT_EQ(Eyes(), "CatEyesJoy");
    EXPECT_THAT(app.TakeErrors(), ElementsAre("None에 대한 설정 필요."));
}

TEST_F(Cat, WearsTheCostumeOfItsJobAndGoesBackToThePoolBare) {
    const Task<> loading = ResourceManager::Instance().Image.Initialize();
    app.Run(1);

    cat->WearCostumeCleaner();
    EXPECT_THAT(Worn(), ElementsAre("Cat_Neck_006", "CatUniform", "CatUniformBack", "Cat_Props_002"));
    cat->WearCostume(true);
    // The new costume replaces the whole old one: neck, both halves of the uniform and prop are
    // gone.
    EXPECT_THAT(Worn(), ElementsAre("Cat_Hat_006"));

    // Dressed and asleep again, so that Restore has both clothes and face to undo.
    cat->WearCostumeCleaner();
    cat->catFacialExpression->UpdateFaceSleep();
    cat->Restore();
    EXPECT_THAT(Worn(), IsEmpty());
    EXPECT_EQ(Eyes(), "CatEyesIdle");
}

TEST_F(Cat, EveryLookHasAFurOfItsOwnAndNoTwoMoveInStep) {
    std::vector<CatCharacter*> cats{cat};
    for (const AssetLocation& look : Catalogue::Locations<Template>("CatCharacter"))
        cats.push_back(&Make(look.address));
    app.Run(1);

    std::set<const Sprite*> furs;
    std::set<float> headHeights;
    for (const CatCharacter* each : cats) {
        furs.insert(Part(*each, "Tail").sprite);
        headHeights.insert(Part(*each, "Nape").GetTransform().Position().y);
    }
    // With no looks in the catalogue, the fixture's cat alone would satisfy both comparisons below
    // as 1 == 1.
    EXPECT_GT(cats.size(), 8u);
    EXPECT_EQ(furs.size(), cats.size());
    EXPECT_EQ(headHeights.size(), cats.size());
}

TEST_F(Cat, BlinksOnlyWithOpenEyes) {
    const auto isBlinking = [&] { return Part(*cat, "Lids").IsLive(); };
    EXPECT_TRUE(app.RunUntil(isBlinking, 6));
    app.Run(0.2);
    EXPECT_FALSE(isBlinking());

    cat->catFacialExpression->UpdateFaceJoy();
    // Waits twice as long as the 6 seconds within which open eyes must blink.
    EXPECT_FALSE(app.RunUntil(isBlinking, 12));
}

}  // namespace
}  // namespace saltpaw
