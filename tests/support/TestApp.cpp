/*
 * Wraps an app so that a test can step it frame by frame and is told of what went wrong in the
 * log. The listener sorts messages into errors and warnings under a mutex. A test that expects
 * some takes them out, and errors still there at the end become test failures.
 */
#include "tests/support/TestApp.h"

#include <gtest/gtest.h>

#include "engine/app/Time.h"
#include "engine/assets/Catalogue.h"
#include "engine/render/Graphics.h"
#include "engine/scene/Template.h"

namespace saltpaw {
namespace {

constexpr std::size_t kMostErrorsShown = 10;

int FramesIn(double seconds) {
    // Rounds to the nearest frame, so that a quotient a hair below a whole number does not lose
    // one.
    return static_cast<int>(std::lround(seconds / Clock::kFrame));
}

}  // namespace

TestApp::TestApp(AppOptions options)
    : _listener([this](LogLevel level, std::string_view message) { Record(level, message); }) {
    Log::SetEcho(false);
    if (options.dataDir.empty()) options.dataDir = _dataFolder.Path();
    // The listener is in place by now, so errors from the app's own start are kept too.
    _app.emplace(std::move(options));
}

TestApp::~TestApp() {
    // The app goes first, so that errors logged while it shuts down are still reported below.
    _app.reset();
    Log::SetEcho(true);
    for (std::size_t i = 0; i < std::min(_errors.size(), kMostErrorsShown); ++i) {
        ADD_FAILURE() << "error " << i + 1 << " of " << _errors.size() << " in the log: " << _errors[i];
    }
}

SceneObject& TestApp::Spawn(std::string_view yaml, Transform* parent) {
    return Instantiate(*Template::Parse(yaml, "Spawned"), parent);
}

void TestApp::AddTemplate(const std::string& label, const std::string& key, std::string_view yaml) {
    Catalogue::Add(label, key, Template::Parse(yaml, key));
}

void TestApp::Step(int frames) {
    for (int frame = 0; frame < frames; ++frame) _app->Step();
}

void TestApp::Run(double seconds) {
    Step(FramesIn(seconds));
}

bool TestApp::RunUntil(const std::function<bool()>& condition, double seconds) {
    // The condition is checked before the first step and again after the last, so with 0 seconds
    // it is checked once and nothing steps.
    for (int left = FramesIn(seconds); !condition(); --left) {
        if (left == 0) return false;
        Step();
    }
    return true;
}

void TestApp::Screenshot(const std::string& path) {
    Graphics::Current().Screenshot().SavePng(path);
}

std::vector<std::string> TestApp::TakeErrors() {
    const std::scoped_lock lock(_logMutex);
    return std::exchange(_errors, {});
}

std::vector<std::string> TestApp::TakeWarnings() {
    const std::scoped_lock lock(_logMutex);
    return std::exchange(_warnings, {});
}

void TestApp::Record(LogLevel level, std::string_view message) {
    const std::scoped_lock lock(_logMutex);
    if (level == LogLevel::Error) _errors.emplace_back(message);
    if (level == LogLevel::Warning) _warnings.emplace_back(message);
}

}  // namespace saltpaw
