#include "game/view/Effects.h"

#include <cmath>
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
/// About the width and the height of a short number, in world units: a text that would start closer than that to a
/// young one starts a line above it instead.
constexpr Vec2 kTextRoom{1.0f, 0.55f};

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

struct ShownText {
    Ref<FloatingText> text;
    Vec3 position;
    double shownAt = 0;
};

/// The texts that have not risen out of the way yet, of every key: a damage number and a bite can start on one spot.
struct YoungTexts {
    std::vector<ShownText> all;
};

ShownAmount& LastAmountOf(std::string_view key) {
    std::vector<ShownAmount>& all = PerApp<ShownAmounts>().all;
    const auto found = std::ranges::find(all, key, &ShownAmount::key);
    return found != all.end() ? *found : all.emplace_back(ShownAmount{.key = std::string(key)});
}

/// Shows `text` at `position`, or a line above each young text that it would start on top of.
void ShowClearOfOthers(FloatingText& floating, std::string_view text, Vec3 position) {
    std::vector<ShownText>& young = PerApp<YoungTexts>().all;
    std::erase_if(young, [](const ShownText& shown) {
        return !shown.text || !shown.text->Object().IsActive() || Time::Now() - shown.shownAt >= kYoungSeconds;
    });
    // The start only ever rises, each time to a line above one of finitely many texts, so this ends.
    for (bool hasRisen = true; hasRisen;) {
        hasRisen = false;
        for (const ShownText& shown : young) {
            const Vec2 apart = Vec2(position) - Vec2(shown.position);
            const float above = shown.position.y + kTextRoom.y;
            if (std::abs(apart.x) < kTextRoom.x && std::abs(apart.y) < kTextRoom.y && above > position.y) {
                position.y = above;
                hasRisen = true;
            }
        }
    }
    floating.Show(text, position);
    young.push_back({.text = &floating, .position = position, .shownAt = Time::Now()});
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
    if (FloatingText* floating = Pools().FloatingText.GetObject(key)) ShowClearOfOthers(*floating, text, position);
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
    ShowClearOfOthers(*floating, SafeStringFormat(format, amount), position);
    last = {.key = last.key, .text = floating, .position = position, .shownAt = Time::Now(), .sum = amount};
    return floating;
}

}  // namespace saltpaw
