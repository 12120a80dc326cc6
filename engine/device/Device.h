#pragma once

#include "engine/device/AdNetwork.h"
#include "engine/device/Attribution.h"
#include "engine/device/Handset.h"
#include "engine/device/Notifier.h"

/// What the running app has of the phone. "desktop/" defines these with stand-ins; a port defines them anew.
namespace saltpaw::Device {

AdNetwork& Ads();
Attribution& Analytics();
Notifier& Notifications();
Handset& Phone();

}  // namespace saltpaw::Device
