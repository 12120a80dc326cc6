#pragma once

#include "framework/FrameworkComponents.h"
#include "tests/support/UiTestApp.h"

namespace saltpaw {

/// A fixture with a canvas, a finger, and the framework's components known to templates.
class FrameworkUiTest : public testing::Test, public UiTestApp {
protected:
    using TestApp::Run;

    FrameworkUiTest() { RegisterFrameworkComponents(ComponentRegistry::Current()); }
};

}  // namespace saltpaw
