#pragma once

#include "Integration.GameSystem/integration_game_system_messages.pb.h"
#include "Integration.SeasonRanking/integration_season_ranking_messages.pb.h"
#include "backend/messages/Enums.h"
#include "backend/messages/MessageContract.h"

/// Every message of the schema under one namespace, whatever its package. Packages show only in descriptors and paths.
namespace saltpaw::Integration {

using ::GameSystem::AppleLoginReq;
using ::GameSystem::AppleLoginRes;
using ::GameSystem::ChannelStatus;
using ::GameSystem::CheckServerStatusRequest;
using ::GameSystem::CheckServerStatusResponse;
using ::GameSystem::GameContentBlockStateInfo;
using ::GameSystem::GameUserNoticeInfo;
using ::GameSystem::GetChannelListRequest;
using ::GameSystem::GetChannelListResponse;
using ::GameSystem::GetUserJsonDataReq;
using ::GameSystem::GetUserJsonDataRes;
using ::GameSystem::GoogleLoginReq;
using ::GameSystem::GoogleLoginRes;
using ::GameSystem::KickoutMaintenanceBreakSyncDto;
using ::GameSystem::KickoutVersionUpdateInfo;
using ::GameSystem::LookupLoginRequest;
using ::GameSystem::LookupLoginResponse;
using ::GameSystem::LookupRequest;
using ::GameSystem::LookupResponse;
using ::GameSystem::Maintenance;
using ::GameSystem::MultiChannelChangeRequest;
using ::GameSystem::MultiChannelChangeResponse;
using ::GameSystem::MultiChannelLookUpLoginRequest;
using ::GameSystem::MultiChannelLookUpLoginResponse;
using ::GameSystem::MultiChannelLookUpRequest;
using ::GameSystem::MultiChannelLookUpResponse;
using ::GameSystem::ServerStatus;
using ::GameSystem::ServerUrl;
using ::GameSystem::SetUserJsonDataReq;
using ::GameSystem::SetUserJsonDataRes;
using ::GameSystem::StaticNoticeListRequest;
using ::GameSystem::StaticNoticeListResponse;
using ::GameSystem::StaticNoticeTranslationInfo;
using ::GameSystem::VersionNoticeRequest;
using ::GameSystem::VersionNoticeResponse;

using ::SeasonRanking::CheckLeagueIsRunningRequest;
using ::SeasonRanking::CheckLeagueIsRunningResponse;
using ::SeasonRanking::CheckSeasonIsRunningRequest;
using ::SeasonRanking::CheckSeasonIsRunningResponse;
using ::SeasonRanking::CreateUniqueNicknameRequest;
using ::SeasonRanking::CreateUniqueNicknameResponse;
using ::SeasonRanking::EnterLeagueRequest;
using ::SeasonRanking::EnterLeagueResponse;
using ::SeasonRanking::GetBeforeLeagueIdRequest;
using ::SeasonRanking::GetBeforeLeagueIdResponse;
using ::SeasonRanking::GetLeagueMembersRequest;
using ::SeasonRanking::GetLeagueMembersResponse;
using ::SeasonRanking::LeagueResultRequest;
using ::SeasonRanking::LeagueResultResponse;
using ::SeasonRanking::SeasonRankingMember;
using ::SeasonRanking::SeasonRankingProgressInfo;
using ::SeasonRanking::SeasonRankingSyncData;
using ::SeasonRanking::UpdatePointRequest;
using ::SeasonRanking::UpdatePointResponse;

}  // namespace saltpaw::Integration
