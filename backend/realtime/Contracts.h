/*
 * Defines the data passed between the game hub and its clients as plain records. Each record lists
 * its fields in a static Members template, which hands a visitor every field's name together with
 * a reference to it, so generic code can read or fill a record without knowing its type. Requests,
 * responses and notifications wrap the state records in optionals, so an absent part differs from
 * one at its defaults. Two interfaces near the end declare the calls in each direction: a join
 * from client to hub, and four notifications back.
 */
#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Integration.GameSystem/integration_game_system_messages.pb.h"
#include "backend/hub/DateTime.h"
#include "backend/support/Pending.h"

/// The records that the game hub and its clients exchange. backend/hub/Records.h says how they travel.
namespace saltpaw::RealTime::Gateway::Shared {

/// Not the result codes of the gRPC answers: Abnormal is 4 here and 2 there.
enum class ResultCodes { Success = 1, Abnormal = 4 };
// The values are explicit because they leave a gap at 1: without them InProgress would be 1 and
// Stop 3.
enum class SeasonRankingStates { None = 0, InProgress = 2, End = 3, Stop = 4 };
enum class SeasonRankingLeagueStates { None = 0, InProgress = 2, End = 3, Stop = 4 };

// Values follow the order, from None at 0 to Festival at 11. A new type goes at the end: one put
// after DoubleGold would move DoubleCatch from 2 to 3, and shift all that follow.
enum class EventTypes {
    None,
    DoubleGold,
    DoubleCatch,
    RushHour,
    HappyHour,
    BigTips,
    DeepBreath,
    RareFish,
    HiringSale,
    UpgradeSale,
    DailyGift,
    Festival
};

// Holds for a type whose Active member is declared exactly as bool, such as EventState and Notice.
// An optional bool would not match, and a type without the member simply fails the test.
template <class T>
concept IActiveState = std::same_as<decltype(T::Active), bool>;

// Tests only the type of Description, so UpdateNotice satisfies it as well as Notice.
template <class T>
concept INotice = std::same_as<decltype(T::Description), std::string>;

// Empty tags that mark a record's role. Having no fields or constructors, they leave the derived
// records aggregates, which the designated initializers in Join.cpp rely on.
struct IRequest {};
struct IResponse {};
struct INotify {};

/// A list that may be absent.
template <class T>
using List = std::optional<std::vector<T>>;

struct EventState {
    // The type of self is deduced, so the same function serves a const record that is read and a
    // mutable one that is filled. A field left out here stays invisible to visitors, and the
    // quoted name is what they know it by.
    static void Members(auto& self, auto visit) {
        visit("EventCode", self.EventCode);
        visit("Active", self.Active);
        visit("Value", self.Value);
        visit("StartDateTime", self.StartDateTime);
        visit("EndDateTime", self.EndDateTime);
    }

    std::string EventCode;
    bool Active = false;
    std::int32_t Value = 0;
    DateTime StartDateTime = kZeroDate;
    DateTime EndDateTime = kZeroDate;
};

struct GameStatus {
    static void Members(auto& self, auto visit) { visit("ServerUtcTime", self.ServerUtcTime); }

    DateTime ServerUtcTime = kZeroDate;
};

/// The code, "Line" or "Popup", selects the updater.
struct Notice {
    static void Members(auto& self, auto visit) {
        visit("NoticeCode", self.NoticeCode);
        visit("Description", self.Description);
        visit("Active", self.Active);
    }

    std::string NoticeCode;
    std::string Description;
    bool Active = false;
};

struct UpdateNotice {
    static void Members(auto& self, auto visit) {
        visit("Version", self.Version);
        visit("Description", self.Description);
        visit("PreviewDescription", self.PreviewDescription);
    }

    std::int32_t Version = 0;
    std::string Description;
    std::string PreviewDescription;
};

struct SeasonRankingLeague {
    static void Members(auto& self, auto visit) {
        visit("Id", self.Id);
        visit("SeasonRankingLeagueState", self.SeasonRankingLeagueState);
        visit("LeagueNumber", self.LeagueNumber);
        visit("StartDateTime", self.StartDateTime);
        visit("EndDateTime", self.EndDateTime);
    }

    std::int32_t Id = 0;
    // The braces give zero, which is None.
    SeasonRankingLeagueStates SeasonRankingLeagueState{};
    std::int32_t LeagueNumber = 0;
    DateTime StartDateTime = kZeroDate;
    DateTime EndDateTime = kZeroDate;
};

struct SeasonRanking {
    static void Members(auto& self, auto visit) {
        visit("Id", self.Id);
        visit("SeasonName", self.SeasonName);
        visit("SeasonRankingState", self.SeasonRankingState);
        visit("SeasonRankingLeagues", self.SeasonRankingLeagues);
        visit("StartDateTime", self.StartDateTime);
        visit("EndDateTime", self.EndDateTime);
        visit("LeagueSettleSecond", self.LeagueSettleSecond);
        visit("AfterShopSecond", self.AfterShopSecond);
    }

    std::int32_t Id = 0;
    std::string SeasonName;
    SeasonRankingStates SeasonRankingState{};
    // Starts present but empty, unlike the lists in GameData, which start absent; a visitor can
    // tell the two apart.
    List<SeasonRankingLeague> SeasonRankingLeagues{std::in_place};
    DateTime StartDateTime = kZeroDate;
    DateTime EndDateTime = kZeroDate;
    std::int64_t LeagueSettleSecond = 0;
    std::int64_t AfterShopSecond = 0;
};

struct GameData : IResponse {
    static void Members(auto& self, auto visit) {
        visit("ServerUtcTime", self.ServerUtcTime);
        visit("Notices", self.Notices);
        visit("EventStatus", self.EventStatus);
        visit("SeasonRanking", self.SeasonRanking);
        visit("GameContentBlockStates", self.GameContentBlockStates);
    }

    DateTime ServerUtcTime = kZeroDate;
    // Absent until filled, so readers test a list before looping over it, as Join.cpp does.
    List<Notice> Notices;
    List<EventState> EventStatus;
    // The type needs its Shared prefix because the member has the same name and hides it inside
    // this struct.
    std::optional<Shared::SeasonRanking> SeasonRanking;
    List<::GameSystem::GameContentBlockStateInfo> GameContentBlockStates;
};

struct ConnectRequest : IRequest {
    static void Members(auto& self, auto visit) { visit("ClientVersion", self.ClientVersion); }

    std::int32_t ClientVersion = 0;
};

struct ConnectResponse : IResponse {
    static void Members(auto& self, auto visit) {
        visit("ResultCode", self.ResultCode);
        visit("GameData", self.GameData);
    }

    // Starts at 0, which is neither Success (1) nor Abnormal (4), so an answer whose code was
    // never filled in is not taken for a success.
    ResultCodes ResultCode{};
    std::optional<Shared::GameData> GameData;
};

struct GameStatusRequest : IRequest {
    static void Members(auto&, auto) {}
};

struct GameStatusResponse : IResponse {
    static void Members(auto& self, auto visit) {
        visit("ResultCode", self.ResultCode);
        visit("GameStatus", self.GameStatus);
    }

    ResultCodes ResultCode{};
    std::optional<Shared::GameStatus> GameStatus;
};

struct JoinRequest : IRequest {
    static void Members(auto& self, auto visit) {
        visit("ClientVersion", self.ClientVersion);
        visit("OsTypeCode", self.OsTypeCode);
        visit("Jwt", self.Jwt);
    }

    // Join.cpp sets these with designated initializers, which must follow the order of
    // declaration. The version is text here but a number in ConnectRequest.
    std::string ClientVersion;
    std::string OsTypeCode;
    std::string Jwt;
};

struct JoinResponse : IResponse {
    static void Members(auto& self, auto visit) {
        visit("ResultCode", self.ResultCode);
        visit("GameData", self.GameData);
    }

    ResultCodes ResultCode{};
    std::optional<Shared::GameData> GameData;
};

struct GameStatusNotify : INotify {
    static void Members(auto& self, auto visit) { visit("GameStatus", self.GameStatus); }

    std::optional<Shared::GameStatus> GameStatus;
};

struct EventStateNotify : INotify {
    static void Members(auto& self, auto visit) { visit("EventState", self.EventState); }

    std::optional<Shared::EventState> EventState;
};

struct NoticeNotify : INotify {
    static void Members(auto& self, auto visit) { visit("Notice", self.Notice); }

    std::optional<Shared::Notice> Notice;
};

struct UpdateNoticeNotify : INotify {
    static void Members(auto& self, auto visit) { visit("UpdateNotice", self.UpdateNotice); }

    std::optional<Shared::UpdateNotice> UpdateNotice;
};

struct UpdateNoticesNotify : INotify {
    static void Members(auto& self, auto visit) { visit("UpdateNotices", self.UpdateNotices); }

    List<UpdateNotice> UpdateNotices;
};

/// Carries the JSON form of an ActionMessage.
struct MessageNotify : INotify {
    static void Members(auto& self, auto visit) { visit("Contents", self.Contents); }

    std::string Contents;
};

/// The JSON envelope of an action message.
template <class T>
struct ActionMessage {
    static void Members(auto& self, auto visit) {
        visit("Action", self.Action);
        visit("Content", self.Content);
    }

    std::string Action;
    // Value-initialized, so a content type that is a plain number starts at zero and not at an
    // indeterminate value.
    T Content{};
};

namespace Hubs {

/// The methods that a client invokes on the hub.
struct IGameServer {
    virtual ~IGameServer() = default;
    virtual Pending<JoinResponse> Join(const JoinRequest& request) = 0;
};

/// The methods that the hub calls on a client.
struct IGameClient {
    virtual ~IGameClient() = default;
    virtual Pending<> OnGameStatus(const GameStatusNotify& notify) = 0;
    virtual Pending<> OnEventState(const EventStateNotify& notify) = 0;
    virtual Pending<> OnNotice(const NoticeNotify& notify) = 0;
    virtual Pending<> OnMessageReceive(const MessageNotify& notify) = 0;
};

}  // namespace Hubs
}  // namespace saltpaw::RealTime::Gateway::Shared

namespace saltpaw::Network {
namespace Shared = saltpaw::RealTime::Gateway::Shared;
}
