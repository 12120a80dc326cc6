#pragma once

#include <functional>
#include <vector>

#include "engine/math/Color.h"
#include "engine/tasks/Task.h"
#include "engine/tween/Tween.h"
#include "framework/core/PimbleTween.h"
#include "framework/ui/BaseUI.h"

namespace saltpaw {

class CanvasGroup;
class Text;
class UiRect;

/// A part of the gauge that drifts from side to side.
struct FlowAnimationData {
    void Describe(Fields& fields);

    Ref<UiRect> flowObject;
    float minX = 0;
    float maxX = 0;
    float duration = 0;
};

/// Keeps the dive's oxygen and shows it: a gauge that sinks, the whole seconds left, and a warning in the last few.
class OxygenTimerUI final : public BaseUI {
public:
    void Describe(Fields& fields) override;

    /// Shows the screen and counts `value` seconds down. The tank holds that many, rounded up.
    void OnStartTimer(float value, std::function<void()> onAfterDuration);
    /// Up to a full tank.
    void AddOxygen(float duration);
    void SetPause(bool pause) { _isPaused = pause; }
    /// Freezes the display; the completion does not run.
    void StopTimer() { _tokenSource.Cancel(); }
    void Close();

    float CurrentOxygen() const { return _currentOxygen; }
    bool IsWarning() const { return _isWarning; }

private:
    void OnInitialize() override;
    void OnDisable() override { StopTimer(); }

    Task<> SetTimer(float duration, CancellationToken token);
    void StartFlow();
    void UpdateWarning();
    void StopWarning();
    void ShowSeconds();

    Ref<Text> timerText;
    Ref<CanvasGroup> warningGroup;
    float warningOxygenTime = 5;
    Pimble::PunchScaleInfo warningPunchScaleInfo;
    std::vector<FlowAnimationData> flowData;
    float fullY = -10;  ///< The gauge's anchored y, full and empty.
    float emptyY = -100;
    Ref<UiRect> oxygenGauge;

    Color _redColor;
    Tween _warningHandle;
    Tween _flowHandle;
    CancellationSource _tokenSource;
    std::function<void()> _onAfterDuration;
    float _currentOxygen = 0;
    float _maxOxygen = 0;
    bool _isWarning = false;
    bool _isPaused = false;
};

}  // namespace saltpaw
