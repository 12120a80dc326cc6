#include "game/view/Effects.h"

#include <string>
#include <vector>

#include "engine/app/PerApp.h"
#include "engine/app/Time.h"
#include "engine/tween/Tween.h"
#include "framework/ui/SceneObjectExtention.h"
#include "game/shell/assets/FactoryManager.h"
#include "game/view/markers/FloatingText.h"

namespace saltpaw {
namespace {

/// Younger than this, a text has not risen out of the way yet; a text lives longer than this, so one that is still
/// active has not been taken again from its pool for something else.
constexpr double kYoungSeconds = 0.6;
constexpr float kNear = 1.5f;
constexpr Vec3 kPop{0.25f, 0.25f, 0};
constexpr float kPopSeconds = 0.25f;

struct ShownAmount {
    std::string key;
    Ref<FloatingText> text;
    Vec3 position;
    double shownAt = 0;
    int sum = 0;
};

struct ShownAmounts {
    std::vector<ShownAmount> all;
};

ShownAmount& LastAmountOf(std::string_view key) {
    std::vector<ShownAmount>& all = PerApp<ShownAmounts>().all;
    const auto found = std::ranges::find(all, key, &ShownAmount::key);
    return found != all.end() ? *found : all.emplace_back(ShownAmount{.key = std::string(key)});
}

}  // namespace

FXController* PlayEffect(std::string_view key, Vec3 position, Transform* parent) {
    FXController* effect = Pools().FXController.GetObject(key);
    if (!effect) return nullptr;
    if (parent) {
        effect->Play(parent, position);
    } else {
        effect->Play(position);
    }
    return effect;
}

void ShowFloatingText(std::string_view key, std::string_view text, Vec3 position) {
    if (FloatingText* floating = Pools().FloatingText.GetObject(key)) floating->Show(text, position);
}

FloatingText* ShowFloatingAmount(std::string_view key, std::string_view format, int amount, Vec3 position) {
    ShownAmount& last = LastAmountOf(key);
    const bool isYoung = last.text && last.text->Object().IsActive() && Time::Now() - last.shownAt < kYoungSeconds &&
                         Distance(Vec2(last.position), Vec2(position)) < kNear;
    if (isYoung) {
        last.sum += amount;
        last.text->SetText(SafeStringFormat(format, last.sum));
        Tween::KillAll(last.text->GetTransform());
        last.text->GetTransform().SetLocalScale(Vec3(1));
        Tween::PunchScale(last.text->GetTransform(), kPop, kPopSeconds);
        return last.text.Get();
    }
    FloatingText* floating = Pools().FloatingText.GetObject(key);
    if (!floating) return nullptr;
    floating->Show(SafeStringFormat(format, amount), position);
    last = {.key = last.key, .text = floating, .position = position, .shownAt = Time::Now(), .sum = amount};
    return floating;
}

}  // namespace saltpaw
