#pragma once

#include <map>
#include <memory>
#include <string>

#include "backend/realtime/updaters/Updaters.h"
#include "backend/support/Singleton.h"

namespace saltpaw::Network::Logic {

/// A notice's code is the name of one of these.
enum class NoticeTypes { None, Line, Popup };

/// Hands each notice to the updater of its kind. Only Update may be called off the main thread.
class NoticeHandler final : public Singleton<NoticeHandler> {
public:
    // Each throws std::invalid_argument if the kind has an updater already.
    void AddNoticeLineUpdater(std::shared_ptr<NoticeLineUpdater> updater) { Add("Line", std::move(updater)); }
    void AddNoticePopupUpdater(std::shared_ptr<NoticePopupUpdater> updater) { Add("Popup", std::move(updater)); }

    /// Queues the notice for the main thread, where one with an unknown code is logged as an error.
    void Update(const Shared::Notice& notice);

private:
    using Updater = IUpdater<Shared::Notice>;

    void Add(const std::string& noticeCode, std::shared_ptr<Updater> updater);

    std::map<std::string, std::shared_ptr<Updater>> _noticeUpdaters;
};

}  // namespace saltpaw::Network::Logic
