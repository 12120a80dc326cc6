#pragma once

#include <google/protobuf/descriptor.h>

/// One holder for each schema file. A descriptor is built on first use, from any thread, and kept for good.
namespace saltpaw::Integration {

struct IntegrationEnumsReflection {
    static const google::protobuf::FileDescriptor& Descriptor();
};

struct IntegrationGameSystemMessagesReflection {
    static const google::protobuf::FileDescriptor& Descriptor();
};

struct IntegrationGameSystemServiceReflection {
    static const google::protobuf::FileDescriptor& Descriptor();
};

struct IntegrationSeasonRankingMessagesReflection {
    static const google::protobuf::FileDescriptor& Descriptor();
};

struct IntegrationSeasonRankingServiceReflection {
    static const google::protobuf::FileDescriptor& Descriptor();
};

}  // namespace saltpaw::Integration
