/*
 * Pins down how the generated protobuf messages behave beyond plain parsing: their JSON text, the
 * bytes they write back, their computed size, equality, hash codes, and enum conversion. Most
 * checks start from hex bytes, parsed by FromBytes into a known type or merged into a message made
 * from its descriptor. The last test checks the file descriptors that the reflection holders
 * expose.
 */
#include <google/protobuf/descriptor.pb.h>
#include <gtest/gtest.h>

#include "backend/messages/Messages.h"
#include "backend/messages/Reflection.h"
#include "backend/rpc/Call.h"
#include "tests/backend/support/Wire.h"

namespace saltpaw::test {
namespace {

using namespace Integration;

template <class T>
T FromBytes(const char* hex) {
    return Parse<T>(FromHex(hex));
}

std::string Bytes(const Message& message) {
    std::string bytes;
    WriteTo(message, bytes);
    return bytes;
}

struct Example {
    const google::protobuf::Descriptor* type;
    const char* read;
    const char* text;
    // Defaults to the input, for messages that come back unchanged. It has to follow read, because
    // members are initialized in the order of declaration.
    const char* written = read;
};

TEST(Messages, ReadPrintAndWriteKnownBytes) {
    // A tag is the field number times 8 plus the wire type, so 0A is field 1 with a length and 30
    // is field 6 as a varint. In the second example field 1 arrives as a varint where a string
    // belongs; it is kept as unknown, left out of the text and written after the known fields.
    // Repeated numbers are written packed (08 01 08 02 becomes 0A 02 01 02), a submessage sent
    // twice is merged, and a bool of 2 is written as 1. AC 02 is 44 + 2 * 128 = 300, and -1 takes
    // ten bytes.
    const Example examples[] = {
        {LookupRequest::descriptor(), "0A 03 61 62 63 30 01", R"({"ProjectCode":"abc","LocalCache":true})"},
        {LookupRequest::descriptor(), "08 05 12 01 61", R"({"CountryCode":"a"})", "12 01 61 08 05"},
        {LookupRequest::descriptor(), "0A 01 61 0A 01 62", R"({"ProjectCode":"b"})", "0A 01 62"},
        {LookupResponse::descriptor(), "52 01 6A 58 01 48 03", R"({"Channel":3})", "48 03 52 01 6A 58 01"},
        {LookupLoginResponse::descriptor(), "52 01 6A 58 01", R"({"Jwt":"j","IsWhiteUser":true})"},
        {LookupLoginResponse::descriptor(), "50 01", "{}"},
        {MultiChannelLookUpLoginResponse::descriptor(), "48 03 5A 01 72", R"({"ChannelNumber":3,"Role":"r"})"},
        {MultiChannelLookUpRequest::descriptor(), "0A 03 61 62 63", R"({"ProjectCode":"abc"})"},
        {MultiChannelLookUpResponse::descriptor(), "08 02", R"({"ResultCode":"Abnormal"})"},
        {MultiChannelChangeResponse::descriptor(), "08 FFFFFFFFFFFFFFFFFF 01", R"({"ResultCode":-1})"},
        {GetChannelListResponse::descriptor(), "0A 04 01 02 AC 02", R"({"ChannelNumbers":[1,2,300]})"},
        {GetChannelListResponse::descriptor(), "0A 0A FFFFFFFFFFFFFFFFFF 01", R"({"ChannelNumbers":[-1]})"},
        {GetChannelListResponse::descriptor(), "08 01 08 02", R"({"ChannelNumbers":[1,2]})", "0A 02 01 02"},
        {GetChannelListResponse::descriptor(), "08 01 0A 02 02 03", R"({"ChannelNumbers":[1,2,3]})", "0A 03 01 02 03"},
        {ServerStatus::descriptor(), "08 01 10 02",
         R"({"ConnectState":"ConnectStateTypesMaintenanceBreak","PlayState":"PlayStateTypesAppVersionUpdateRequired"})"},
        {ServerStatus::descriptor(), "1A 00", R"({"Maintenance":{}})"},
        {ServerStatus::descriptor(), "1A 03 0A 01 61 1A 02 10 05",
         R"({"Maintenance":{"NoticeMessage":"a","MaintenanceEndDateTime":"5"}})", "1A 05 0A 01 61 10 05"},
        {GameContentBlockStateInfo::descriptor(), "08 02", R"({"Block":true})", "08 01"},
        {ServerUrl::descriptor(), "0A 02 52 45", R"({"ServerTypeCode":"RE"})"},
        {KickoutVersionUpdateInfo::descriptor(), "08 01", "{}"},
        {StaticNoticeListRequest::descriptor(), "0A 03 61 62 63 12 03 61 62 63",
         R"({"ProjectCode":"abc","LanguageCode":"abc"})"},
        {StaticNoticeTranslationInfo::descriptor(), "2A 00", R"({"NoticeTime":"1970-01-01T00:00:00Z"})"},
        {GameUserNoticeInfo::descriptor(), "18 FFFFFFFFFFFFFFFFFF 01", R"({"GameUserNoticeType":-1})"},
        {AppleLoginRes::descriptor(), "08 05", "{}"},
        {SeasonRankingMember::descriptor(), "20 02", R"({"IsBot":true})", "20 01"},
        {SeasonRankingMember::descriptor(), "18 FFFFFFFFFFFFFFFFFF 01", R"({"Point":"-1"})"},
        {EnterLeagueResponse::descriptor(), "08 01", R"({"ResultCode":"Success"})"},
        {EnterLeagueResponse::descriptor(), "08 01 12 00", R"({"ResultCode":"Success","SeasonRankingSyncData":{}})"},
        {CheckLeagueIsRunningRequest::descriptor(), "08 FFFFFFFFFFFFFFFFFF 01", R"({"LeagueId":-1})"},
        {CheckLeagueIsRunningResponse::descriptor(), "38 01", R"({"IsAfterShop":true})"},
        {CheckLeagueIsRunningResponse::descriptor(), "20 FFFFFFFFFFFFFFFFFF 01",
         R"({"CurrentLeagueStartDateTime":"-1"})"},
        {CheckLeagueIsRunningResponse::descriptor(), "1A 02 08 05 1A 02 10 09",
         R"({"SeasonRankingProgressInfo":{"SeasonStartDateTime":"5","SeasonEndDateTime":"9"}})", "1A 04 08 05 10 09"},
        {CheckSeasonIsRunningResponse::descriptor(), "08 01 10 01 1A 02 18 01",
         R"({"ResultCode":"Success","Status":"SeasonRankingStatusProgress","SeasonRankingProgressInfo":{"IsPause":true}})"},
        {CheckSeasonIsRunningResponse::descriptor(), "1A 00", R"({"SeasonRankingProgressInfo":{}})"},
        {CheckSeasonIsRunningResponse::descriptor(), "10 07", R"({"Status":7})"},
        {SeasonRankingProgressInfo::descriptor(), "18 02", R"({"IsPause":true})", "18 01"},
        {LeagueResultRequest::descriptor(), "0A 00 18 01", R"({"ChannelNumber":1})", "18 01 0A 00"},
    };
    for (const auto& [type, read, text, written] : examples) {
        SCOPED_TRACE(type->name() + " " + read);
        const auto message = rpc::NewMessage(*type);
        MergeFrom(*message, FromHex(read));
        EXPECT_EQ(ToString(*message), text);
        EXPECT_EQ(Bytes(*message), FromHex(written));
        // The computed size has to count unknown fields too, since they are written back.
        EXPECT_EQ(CalculateSize(*message), std::ssize(FromHex(written)));
    }
}

TEST(Messages, RefuseMalformedBytes) {
    // In turn: a string of five bytes with one present, a tag without its value, a varint of
    // eleven bytes where ten is the limit, and the end of a group that never began.
    for (const char* hex : {"0A 05 61", "30", "30 FFFFFFFFFFFFFFFFFFFF 01", "0C"}) {
        EXPECT_THROW(FromBytes<LookupRequest>(hex), InvalidProtocolBuffer) << hex;
    }
}

TEST(Messages, AreEqualByTypeFieldsAndUnknownFields) {
    // AppleLoginRes knows neither field, so this compares unknown fields alone. The order of
    // different fields does not matter, but the next line shows that the order of values within
    // one field does.
    EXPECT_TRUE(FromBytes<AppleLoginRes>("08 05 10 06") == FromBytes<AppleLoginRes>("10 06 08 05"));
    EXPECT_TRUE(FromBytes<AppleLoginRes>("08 05 08 06") != FromBytes<AppleLoginRes>("08 06 08 05"));
    EXPECT_TRUE(FromBytes<AppleLoginRes>("08 05") != AppleLoginRes());
    // A submessage that is present but empty differs from one that is absent.
    EXPECT_TRUE(FromBytes<CheckSeasonIsRunningResponse>("1A 00") != CheckSeasonIsRunningResponse());
    // Field 1 is a list here, so the same two members in another order make a different message.
    EXPECT_TRUE(FromBytes<SeasonRankingSyncData>("0A 02 20 01 0A 00") !=
                FromBytes<SeasonRankingSyncData>("0A 00 0A 02 20 01"));
    EXPECT_FALSE(Equals(AppleLoginRes(), GoogleLoginRes()));
}

TEST(Messages, HashByExclusiveOr) {
    // The hash starts at 1 and each field that is set is XORed in: a LeagueId of 5 gives 1 ^ 5 =
    // 4, and a true bool gives 1 ^ 1 = 0. An empty submessage has the hash 1 itself, so its
    // presence also gives 0.
    EXPECT_EQ(GetHashCode(LookupResponse()), 1);
    EXPECT_EQ(GetHashCode(FromBytes<CheckLeagueIsRunningRequest>("08 05")), 4);
    EXPECT_EQ(GetHashCode(FromBytes<SeasonRankingProgressInfo>("18 01")), 0);
    EXPECT_EQ(GetHashCode(FromBytes<CheckSeasonIsRunningResponse>("1A 00")), 0);
    EXPECT_EQ(GetHashCode(FromBytes<CheckSeasonIsRunningResponse>("10 07")), 6);
    // The varint is 4 + 32 * 2^28 = 2^33 + 4. A 64-bit value is folded by XORing its halves, here
    // 4 and 2.
    EXPECT_EQ(GetHashCode(FromBytes<SeasonRankingMember>("18 84 80 80 80 20")), 1 ^ 4 ^ 2);
    // These two messages are equal by the test above, so their hashes have to agree.
    EXPECT_EQ(GetHashCode(FromBytes<AppleLoginRes>("08 05 10 06")),
              GetHashCode(FromBytes<AppleLoginRes>("10 06 08 05")));
    EXPECT_NE(GetHashCode(FromBytes<GetChannelListResponse>("08 01 08 02")),
              GetHashCode(FromBytes<GetChannelListResponse>("08 02 08 01")));
}

TEST(Messages, EnumsGoByTheirMemberNames) {
    ServerStatus status;
    status.set_connectstate(ToWire(ConnectStateTypes::AnonymousLogin));
    EXPECT_EQ(Bytes(status), FromHex("08 03"));
    EXPECT_TRUE(status.connectstate() == ConnectStateTypes::AnonymousLogin);
    EXPECT_TRUE(status.connectstate() != ConnectStateTypes::Normal);
    // A number without a named member passes through unchanged instead of failing.
    EXPECT_EQ(FromWire<PlayStateTypes>(FromBytes<ServerStatus>("10 07").playstate()), PlayStateTypes{7});
    EXPECT_EQ(static_cast<int>(KickoutTypes::AccountStateChange), 10);
}

TEST(Messages, EachHolderDescribesItsFile) {
    // The numbers count imports, messages, enums and services. The descriptor is held by reference
    // because it cannot be copied.
    const std::tuple<const google::protobuf::FileDescriptor&, const char*, int, int, int, int> files[] = {
        {IntegrationEnumsReflection::Descriptor(), "Common", 0, 0, 9, 0},
        {IntegrationGameSystemMessagesReflection::Descriptor(), "GameSystem", 2, 35, 2, 0},
        {IntegrationGameSystemServiceReflection::Descriptor(), "GameSystem", 1, 0, 0, 1},
        {IntegrationSeasonRankingMessagesReflection::Descriptor(), "SeasonRanking", 1, 19, 0, 0},
        {IntegrationSeasonRankingServiceReflection::Descriptor(), "SeasonRanking", 1, 0, 0, 1},
    };
    for (const auto& [file, package, imports, messages, enums, services] : files) {
        SCOPED_TRACE(file.name());
        EXPECT_EQ(file.package(), package);
        EXPECT_EQ(std::tuple(file.dependency_count(), file.message_type_count(), file.enum_type_count(),
                             file.service_count()),
                  std::tuple(imports, messages, enums, services));
        // AA 02 is 42 + 2 * 128 = 298, which is field 37 with a length, the C# namespace option.
        // 0B is the 11 letters of the name, and no other option may be set.
        EXPECT_EQ(Bytes(file.options()), FromHex("AA 02 0B") + "Integration");
    }
}

}  // namespace
}  // namespace saltpaw::test
