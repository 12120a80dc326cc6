/*
 * Tests how server notifications reach their listeners and updaters. An action message is JSON
 * that the router hands to one registered listener, chosen by name. Event updates go through a
 * handler singleton that looks up an updater by its code and lets it run in a later app step, so
 * those tests send updates, step the app and then read the journal of calls. Notices are checked
 * in the same way.
 */
#include <gtest/gtest.h>

#include "backend/realtime/packets/OnActionMessage.h"
#include "backend/realtime/updaters/EventHandler.h"
#include "backend/realtime/updaters/NoticeHandler.h"
#include "backend/support/MainThreadDispatcher.h"
#include "tests/backend/support/Journal.h"
#include "tests/support/TestApp.h"

namespace saltpaw::test {
namespace {

using namespace Network::Logic;
using namespace Network::RealTime::Packets;
using namespace std::chrono_literals;

TEST(ActionMessages, GoToTheFirstListenerWhoseNameContainsTheAction) {
    Journal heard;
    OnActionMessage router;
    const auto listen = [&]<class Listener>(std::shared_ptr<Listener> listener, auto describe) {
        // The callback outlives this call, so it copies describe, while heard is taken by
        // reference and lasts for the whole test.
        listener->OnAction += [&heard, describe](const auto& content) { heard.Add(describe(content)); };
        router.AddListener(listener);
    };
    // Added first, so it also gets the action "Kickout", which is part of the names of the next
    // two listeners.
    listen(std::make_shared<OnKickoutVersionUpdate>(), [](auto&) { return "update"; });
    // The return type is spelled out because a body that only throws would deduce void, which Add
    // could not take.
    listen(std::make_shared<OnKickoutDuplicateLogin>(),
           [](auto&) -> std::string { throw std::runtime_error("swallowed"); });
    listen(std::make_shared<OnKickoutMaintenanceBreak>(),
           [](auto& content) { return content.message + std::to_string(content.endDateTime.offset.count()); });
    listen(std::make_shared<OnAccountStateChange>(), [](auto& content) { return std::to_string(content.Type); });
    listen(std::make_shared<GameContentBlockStateInfo>(),
           [](auto& content) { return content.block() ? content.contentcode() : ""; });

    // Member names match in any case, but the action's value does not: "kickout" finds nobody. A
    // listener that throws and content of the wrong shape are both dropped silently. The offset
    // +09:00 is 540 minutes, hence "nap540". "Packets" is part of the namespace, not of a
    // listener's name, and the empty action matches nobody although every name contains it.
    const std::pair<std::string, Lines> cases[] = {
        {R"({"Action": "KickoutDuplicateLogin"})", {}},
        {R"({"Action": "Kickout"})", {"update"}},
        {R"({"action": "KickoutMaintenanceBreak", "content": {"Message": "nap", "EndDateTime": "2025-03-04T14:00:00+09:00"}})",
         {"nap540"}},
        {R"({"Action": "AccountStateChange", "Content": {"Type": 3}})", {"3"}},
        {R"({"Action": "AccountStateChange", "Content": {"Type": []}})", {}},
        {R"({"Action": "GameContentBlockStateInfo", "Content": {"Block": true, "ContentCode": "Shop"}})", {"Shop"}},
        {R"({"Action": "Kickout", "Deep": )" + std::string(100'000, '[') + std::string(100'000, ']') + "}", {"update"}},
        {R"({"Action": "kickout"})", {}},
        {R"({"Action": "Packets"})", {}},
        {R"({"Action": ""})", {}},
        {"null", {}},
    };
    for (const auto& [contents, expected] : cases) {
        router.Notification(Network::Shared::MessageNotify{.Contents = contents});
        EXPECT_EQ(heard.Take(0), expected) << contents.substr(0, 80);
    }
    // Unlike bad content, a message that is itself malformed is reported to the caller.
    for (const char* contents : {"not JSON", "[]", R"({"Action": 5})"}) {
        EXPECT_THROW(router.Notification(Network::Shared::MessageNotify{.Contents = contents}), hub::FormatError)
            << contents;
    }
    EXPECT_EQ(heard.Entries(), Lines{});
}

class Updaters : public testing::Test {
protected:
    // Declared first and so destroyed last, after the app whose work may still write to it.
    Journal calls;
    TestApp app;
    Component& dispatcher = SceneObject::Create("Dispatcher").AddComponent<MainThreadDispatcher>();
    EventHandler& events = EventHandler::Instance();
    NoticeHandler& notices = NoticeHandler::Instance();
};

TEST_F(Updaters, AnEventsUpdaterHasItsDatesBeforeItsActionRuns) {
    const auto updater = std::make_shared<NewEventUpdater>();
    // The dates sent below are 2 h and 7 h, so the action records 5 only if both were stored
    // before it ran.
    updater->ActivateAction += [&](auto&) { calls.Add(std::to_string((updater->dueDate - updater->startDate) / 1h)); };
    updater->DeactivateAction += calls.Note("off");
    events.Add("Rush", updater);
    EXPECT_THROW(events.Add("Rush", std::make_shared<NewEventUpdater>()), std::invalid_argument);
    EXPECT_EQ(events.GetEventUpdater("Rush"), updater.get());

    // Updates come from another thread, and the join makes sure all three were sent before the
    // journal is checked. Nothing may run until the app steps on this thread.
    std::jthread([&] {
        events.Update(
            {.EventCode = "Rush", .Active = true, .StartDateTime = DateTime(2h), .EndDateTime = DateTime(7h)});
        // The code differs in case, so this update must not reach the updater.
        events.Update({.EventCode = "rush", .Active = true});
        events.Update({.EventCode = "Rush"});
    }).join();
    EXPECT_EQ(calls.Entries(), Lines{});
    app.Step();
    EXPECT_EQ(calls.Entries(), (Lines{"5", "off"}));
}

TEST_F(Updaters, AnEventUpdaterIsDrivenByTheGameAndNotByTheHandler) {
    const auto updater = std::make_shared<EventBase>();
    updater->OnStart += calls.Note("start");
    updater->OnEnd += calls.Note("end");
    updater->SetUpdaterDataAction += calls.Note("data");
    updater->IsActiveAction = [](bool active) { return active; };
    EXPECT_EQ(EventHandler::TryCast(updater.get()), updater.get());

    events.Add("Old", updater);
    // Through the handler this updater only produces an error. The single "data" in the final list
    // comes from the direct Update below.
    events.Update({.EventCode = "Old", .Active = true});
    app.Step();
    EXPECT_EQ(app.TakeErrors().size(), 1u);
    EXPECT_FALSE(updater->IsActive());

    updater->Update({.Active = true});
    EXPECT_TRUE(updater->IsActive());
    updater->Activate({.Active = true});
    updater->Activate({.Active = false});
    EXPECT_EQ(calls.Entries(), (Lines{"data", "start", "end"}));
}

TEST_F(Updaters, ANoticeNeedsAnUpdaterOfItsExactCodeAndADispatcher) {
    const auto line = std::make_shared<NoticeLineUpdater>();
    line->ActivateAction += calls.Note("line");
    notices.AddNoticeLineUpdater(line);
    EXPECT_THROW(notices.AddNoticeLineUpdater(std::make_shared<NoticeLineUpdater>()), std::invalid_argument);
    notices.Update({.NoticeCode = "line", .Active = true});
    notices.Update({.NoticeCode = "Line", .Active = true});
    // The dispatcher is destroyed before the step, yet both earlier updates still show their
    // outcome: "Line" runs the action and "line" logs an error. Only an update sent after that
    // step is refused with DispatcherNotFound.
    dispatcher.DestroyComponent();
    app.Step();
    EXPECT_EQ(calls.Entries(), Lines{"line"});
    EXPECT_EQ(app.TakeErrors(), Lines{"정의되지 않은 이벤트 line"});
    EXPECT_THROW(notices.Update({}), DispatcherNotFound);
}

}  // namespace
}  // namespace saltpaw::test
