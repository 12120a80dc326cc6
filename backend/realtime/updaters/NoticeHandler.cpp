#include "backend/realtime/updaters/NoticeHandler.h"

#include "backend/support/MainThreadDispatcher.h"
#include "engine/app/Log.h"

namespace saltpaw::Network::Logic {

void NoticeHandler::Add(const std::string& noticeCode, std::shared_ptr<Updater> updater) {
    if (!_noticeUpdaters.try_emplace(noticeCode, std::move(updater)).second) {
        throw std::invalid_argument(noticeCode + " notices have an updater already.");
    }
}

void NoticeHandler::Update(const Shared::Notice& notice) {
    MainThreadDispatcher::Enqueue([this, notice] {
        Log::Info("notice.NoticeType {}", notice.NoticeCode);
        const auto found = _noticeUpdaters.find(notice.NoticeCode);
        if (found == _noticeUpdaters.end() || !found->second)
            return Log::Error("정의되지 않은 이벤트 {}", notice.NoticeCode);
        found->second->Update(notice);
    });
}

}  // namespace saltpaw::Network::Logic
