/*
 * Counts the oxygen down in one cancellable task, and drives the gauge, the number and the warning
 * from it. OnStartTimer sets the tank's size and the completion; AddOxygen keeps both and only
 * starts the countdown anew with more in it. Restarting the token source cancels the older
 * countdown, so two never compete for _currentOxygen.
 */
#include "game/diving/ui/OxygenTimerUI.h"

#include <cmath>
#include <string>

#include "engine/app/Time.h"
#include "engine/assets/Fields.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "framework/services/sound/SoundManager.h"
#include "game/shell/AllString.h"
#include "game/view/CommonSo.h"

namespace saltpaw {
namespace {

constexpr float kBlinkDuration = 0.5f;

}  // namespace

void FlowAnimationData::Describe(Fields& fields) {
    fields("flowObject", flowObject);
    fields("minX", minX);
    fields("maxX", maxX);
    fields("duration", duration);
}

void OxygenTimerUI::Describe(Fields& fields) {
    BaseUI::Describe(fields);
    fields("timerText", timerText);
    fields("warningGroup", warningGroup);
    fields("warningOxygenTime", warningOxygenTime);
    fields("warningPunchScaleInfo", warningPunchScaleInfo);
    fields("flowData", flowData);
    fields("fullY", fullY);
    fields("emptyY", emptyY);
    fields("oxygenGauge", oxygenGauge);
}

void OxygenTimerUI::OnInitialize() {
    _redColor = CommonSo::Get().redColor;
    warningGroup->SetAlpha(0);
}

void OxygenTimerUI::OnStartTimer(float value, std::function<void()> onAfterDuration) {
    StopWarning();
    // A pause left over from an earlier run would hold the new countdown still.
    _isPaused = false;
    ShowUI();
    _onAfterDuration = std::move(onAfterDuration);
    _maxOxygen = std::ceil(value);
    StartFlow();
    SetTimer(value, _tokenSource.Restart()).Forget();
}

void OxygenTimerUI::AddOxygen(float duration) {
    // Clearing the flag lets UpdateWarning decide afresh: it either restores the white text or, if
    // the refill was too small, starts a new blink.
    StopWarning();
    // With 25 left in a tank of 30, adding 10 gives 30, not 35.
    SetTimer(std::min(_currentOxygen + duration, _maxOxygen), _tokenSource.Restart()).Forget();
}

void OxygenTimerUI::Close() {
    StopWarning();
    _flowHandle.Kill();
    StopTimer();
    CloseUI();
}

Task<> OxygenTimerUI::SetTimer(float duration, CancellationToken token) {
    double end = Time::Now() + duration;
    float elapsed = 0;
    _currentOxygen = duration;
    ShowSeconds();

    while (end > Time::Now()) {
        // While paused, the end moves on as fast as the clock, so the time left stays the same.
        if (_isPaused) end += Time::Delta();
        elapsed += Time::Delta();
        _currentOxygen = static_cast<float>(end - Time::Now());
        // Half a tank puts the gauge at -55 with the default limits.
        oxygenGauge->SetAnchoredY(Lerp(emptyY, fullY, _currentOxygen / _maxOxygen));
        UpdateWarning();

        if (elapsed > 1) {
            // Keeps the remainder, so 1.02 leaves 0.02 and the ticks do not fall behind.
            elapsed -= 1;
            ShowSeconds();
            if (_isWarning) {
                SoundManager::Instance()->PlaySFX(AllString::Sfx_OxygenLow, true, false);
                warningPunchScaleInfo.Play(timerText->GetTransform());
            }
        }
        co_await NextFrame(token);
    }
    // A duration of zero skips the loop and gets here at once.
    if (_onAfterDuration) _onAfterDuration();
}

void OxygenTimerUI::StartFlow() {
    _flowHandle.Kill();
    _flowHandle = Tween::Sequence().BindTo(*this);
    for (const FlowAnimationData& flow : flowData) {
        // Refers to the UI element itself, so the tween's callback can go on using it after this
        // loop has ended.
        UiRect& rect = *flow.flowObject;
        rect.SetAnchoredX(flow.minX);
        _flowHandle.Join(Tween::Value(flow.minX, flow.maxX, flow.duration, [&rect](float x) { rect.SetAnchoredX(x); })
                             .SetEase(Ease::InOutSine)
                             .SetLoops(Tween::kForever, LoopType::Yoyo));
    }
}

void OxygenTimerUI::UpdateWarning() {
    if (_currentOxygen > warningOxygenTime) {
        StopWarning();
        timerText->SetColor(Color::White());
        warningGroup->SetAlpha(0);
    } else if (!_isWarning) {
        // The flag keeps this to the first frame of a warning; a new tween on each frame would
        // never get past its start.
        _isWarning = true;
        timerText->SetColor(_redColor);
        warningGroup->SetAlpha(0);
        _warningHandle = Tween::Property(*warningGroup, &CanvasGroup::Alpha, &CanvasGroup::SetAlpha, 1, kBlinkDuration)
                             .SetLoops(Tween::kForever, LoopType::Yoyo);
    }
}

void OxygenTimerUI::StopWarning() {
    _isWarning = false;
    _warningHandle.Kill();
}

void OxygenTimerUI::ShowSeconds() {
    // Rounded down, so 4.9 shows as 4 and the last second reads 0.
    timerText->SetText(std::to_string(static_cast<int>(std::floor(_currentOxygen))));
}

}  // namespace saltpaw
