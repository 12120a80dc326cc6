#pragma once

#include <cstdint>

#include "Integration.Common/integration_enums.pb.h"
#include "Integration.GameSystem/integration_game_system_messages.pb.h"

namespace saltpaw::Integration {

/// Pairs an enum of this header with the generated one that message fields hold. All of them are open: a number that
/// has no name passes through unchanged.
template <class Enum>
struct WireEnum;

template <class Enum>
constexpr typename WireEnum<Enum>::Type ToWire(Enum value) {
    return static_cast<typename WireEnum<Enum>::Type>(value);
}

template <class Enum>
constexpr Enum FromWire(typename WireEnum<Enum>::Type value) {
    return static_cast<Enum>(value);
}

/// Allows `answer.resultcode() == ResultCodes::Success`.
template <class Enum>
constexpr bool operator==(Enum value, typename WireEnum<Enum>::Type wire) {
    return ToWire(value) == wire;
}

enum class PlatformTypes : std::int32_t {
    None = ::Common::PlatformTypesNone,
    Guest = ::Common::Guest,
    Google = ::Common::Google,
    IosAppStore = ::Common::IosAppStore,
};
template <>
struct WireEnum<PlatformTypes> {
    using Type = ::Common::PlatformTypes;
};

enum class OsTypes : std::int32_t {
    None = ::Common::OsTypesNone,
    Android = ::Common::OsTypesAndroid,
    Ios = ::Common::OsTypesIos,
};
template <>
struct WireEnum<OsTypes> {
    using Type = ::Common::OsTypes;
};

enum class ServerRegionTypes : std::int32_t {
    Kr = ::Common::ServerRegionTypesKR,
    Au = ::Common::ServerRegionTypesAU,
    Us = ::Common::ServerRegionTypesUS,
    Jp = ::Common::ServerRegionTypesJP,
    Tw = ::Common::ServerRegionTypesTW,
    Asia = ::Common::ServerRegionTypesASIA,
    Global = ::Common::ServerRegionTypesGLOBAL,
    Europe = ::Common::ServerRegionTypesEUROPE,
    Africa = ::Common::ServerRegionTypesAFRICA,
};
template <>
struct WireEnum<ServerRegionTypes> {
    using Type = ::Common::ServerRegionTypes;
};

enum class ResultCodes : std::int32_t {
    None = ::Common::ResultCodesNone,
    Success = ::Common::Success,
    Abnormal = ::Common::Abnormal,
    UnAuthenticated = ::Common::UnAuthenticated,
};
template <>
struct WireEnum<ResultCodes> {
    using Type = ::Common::ResultCodes;
};

enum class KickoutTypes : std::int32_t {
    MaintenanceBreak = ::Common::KickoutTypesMaintenanceBreak,
    AppVersionUpdateRequired = ::Common::KickoutTypesAppVersionUpdateRequired,
    DuplicateLogin = ::Common::KickoutTypesDuplicateLogin,
    AccountStateChange = ::Common::KickoutTypesAccountStateChange,
};
template <>
struct WireEnum<KickoutTypes> {
    using Type = ::Common::KickoutTypes;
};

enum class SeasonRankingStatus : std::int32_t {
    None = ::Common::SeasonRankingStatusNone,
    Progress = ::Common::SeasonRankingStatusProgress,
    End = ::Common::SeasonRankingStatusEnd,
    Prepare = ::Common::SeasonRankingStatusPrepare,
    Settled = ::Common::SeasonRankingStatusSettled,
};
template <>
struct WireEnum<SeasonRankingStatus> {
    using Type = ::Common::SeasonRankingStatus;
};

enum class SeasonRankingLeagueSyncStatus : std::int32_t {
    None = ::Common::SeasonRankingLeagueSyncStatusNone,
    Progress = ::Common::SeasonRankingLeagueSyncStatusProgress,
    Calculating = ::Common::SeasonRankingLeagueSyncStatusCalculating,
    SeasonEnd = ::Common::SeasonRankingLeagueSyncStatusSeasonEnd,
    OnlyShop = ::Common::SeasonRankingLeagueSyncStatusOnlyShop,
    LeagueEnd = ::Common::SeasonRankingLeagueSyncStatusLeagueEnd,
};
template <>
struct WireEnum<SeasonRankingLeagueSyncStatus> {
    using Type = ::Common::SeasonRankingLeagueSyncStatus;
};

enum class ChannelJoinStatus : std::int32_t {
    ChannelStatusSmooth = ::Common::ChannelStatusSmooth,
    ChannelStatusSaturated = ::Common::ChannelStatusSaturated,
};
template <>
struct WireEnum<ChannelJoinStatus> {
    using Type = ::Common::ChannelJoinStatus;
};

enum class GameUserNoticeType : std::int32_t {
    Announcement = ::Common::Announcement,
};
template <>
struct WireEnum<GameUserNoticeType> {
    using Type = ::Common::GameUserNoticeType;
};

enum class ConnectStateTypes : std::int32_t {
    Normal = ::GameSystem::ConnectStateTypesNormal,
    MaintenanceBreak = ::GameSystem::ConnectStateTypesMaintenanceBreak,
    AppVersionUpdateRequired = ::GameSystem::ConnectStateTypesAppVersionUpdateRequired,
    AnonymousLogin = ::GameSystem::ConnectStateTypesAnonymousLogin,
};
template <>
struct WireEnum<ConnectStateTypes> {
    using Type = ::GameSystem::ConnectStateTypes;
};

enum class PlayStateTypes : std::int32_t {
    Normal = ::GameSystem::PlayStateTypesNormal,
    MaintenanceBreak = ::GameSystem::PlayStateTypesMaintenanceBreak,
    AppVersionUpdateRequired = ::GameSystem::PlayStateTypesAppVersionUpdateRequired,
};
template <>
struct WireEnum<PlayStateTypes> {
    using Type = ::GameSystem::PlayStateTypes;
};

}  // namespace saltpaw::Integration
