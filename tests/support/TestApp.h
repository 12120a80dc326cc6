#pragma once

#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/app/App.h"
#include "engine/app/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "tests/support/TestData.h"

namespace saltpaw {

/// An app on the stepped clock, with a data folder of its own unless the options name one. It keeps what is logged, and
/// fails the test at its end if there are errors that the test did not take.
class TestApp {
public:
    explicit TestApp(AppOptions options = {});
    virtual ~TestApp();

    App& GetApp() { return *_app; }

    template <class... Components>
    void Register() {
        ComponentRegistry::Current().Add<Components...>();
    }

    /// A copy of the template that `yaml` spells out.
    SceneObject& Spawn(std::string_view yaml, Transform* parent = nullptr);
    /// Lists a template under a label and key, as if it were a file.
    void AddTemplate(const std::string& label, const std::string& key, std::string_view yaml);

    void Step(int frames = 1);
    void Run(double seconds);
    /// False when the condition has not come true within that many seconds.
    [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, double seconds = 30);

    /// Saves the screen as it stands to a PNG file, also in an app that does not draw its frames.
    void Screenshot(const std::string& path);

    /// What has been logged since the last call.
    std::vector<std::string> TakeErrors();
    std::vector<std::string> TakeWarnings();

private:
    void Record(LogLevel level, std::string_view message);

    TempFolder _dataFolder;
    std::mutex _logMutex;
    std::vector<std::string> _errors;
    std::vector<std::string> _warnings;
    LogListener _listener;
    std::optional<App> _app;
};

}  // namespace saltpaw
