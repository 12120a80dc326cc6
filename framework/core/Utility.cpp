/*
 * Gives at most one phone vibration per cooldown, with the settings and the cooldown's end kept in
 * one object per app.
 */
#include "framework/core/Utility.h"

#include "engine/app/PerApp.h"
#include "engine/app/Time.h"
#include "engine/device/Device.h"
#include "framework/data/CommonConfigContainer.h"

namespace saltpaw::Utility {
namespace {

constexpr int kAmplitude = 64;  // Of 255.

struct Vibration {
    // Read when the object is made, so an early InitVibration moves the config lookup away from
    // the first vibration.
    float cooldown = CommonConfigContainer<float>::GetValue("VIBRATION_COOLDOWN");
    int milliseconds = CommonConfigContainer<int>::GetValue("VIBRATION_DURATION");
    double cooldownEnd = 0;
};

}  // namespace

void InitVibration() {
    PerApp<Vibration>();
}

void OnStarVibrate() {
    Vibration& vibration = PerApp<Vibration>();
    if (vibration.milliseconds == 0 || vibration.cooldownEnd > Time::Now()) return;
    vibration.cooldownEnd = Time::Now() + vibration.cooldown;
    Device::Phone().Vibrate(vibration.milliseconds, kAmplitude);
}

}  // namespace saltpaw::Utility
