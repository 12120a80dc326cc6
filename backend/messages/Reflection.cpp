/*
 * Finds the descriptors of five schema files in protobuf's generated pool, where linked-in
 * generated code registers them. Each accessor passes its file's name to one shared helper and
 * keeps the reference in a function-local static, so the pool is searched once per accessor.
 */
#include "backend/messages/Reflection.h"

namespace saltpaw::Integration {
namespace {

using google::protobuf::FileDescriptor;

const FileDescriptor& Find(const char* name) {
    // The name must be the exact path under which the schema was compiled, as the lookup result is
    // dereferenced directly.
    return *google::protobuf::DescriptorPool::generated_pool()->FindFileByName(name);
}

}  // namespace

const FileDescriptor& IntegrationEnumsReflection::Descriptor() {
    static const FileDescriptor& file = Find("Integration.Common/integration_enums.proto");
    return file;
}

const FileDescriptor& IntegrationGameSystemMessagesReflection::Descriptor() {
    static const FileDescriptor& file = Find("Integration.GameSystem/integration_game_system_messages.proto");
    return file;
}

const FileDescriptor& IntegrationGameSystemServiceReflection::Descriptor() {
    static const FileDescriptor& file = Find("Integration.GameSystem/integration_game_system_service.proto");
    return file;
}

const FileDescriptor& IntegrationSeasonRankingMessagesReflection::Descriptor() {
    static const FileDescriptor& file = Find("Integration.SeasonRanking/integration_season_ranking_messages.proto");
    return file;
}

const FileDescriptor& IntegrationSeasonRankingServiceReflection::Descriptor() {
    static const FileDescriptor& file = Find("Integration.SeasonRanking/integration_season_ranking_service.proto");
    return file;
}

}  // namespace saltpaw::Integration
