/*
 * Compares the hub encoders byte for byte with reference frames and feeds the decoders whole,
 * split, malformed and randomly damaged input. Bytes become messages through FrameReader or the
 * ReadFrames shortcut, and Decode then turns a message's payload into a typed record. Bad input
 * has to surface as FormatError at whichever of these stages notices it. The remaining tests cover
 * JSON records, dates with offsets and address splitting.
 */
#include <gtest/gtest.h>

#include <random>

#include "backend/hub/HubAddress.h"
#include "backend/hub/HubProtocol.h"
#include "backend/realtime/Contracts.h"
#include "tests/backend/support/Wire.h"

namespace saltpaw::test {
namespace {

using namespace hub;
using namespace std::chrono;
using namespace RealTime::Gateway::Shared;
using Type = HubMessage::Type;

HubMessage Only(const std::string& bytes) {
    const auto messages = ReadFrames(bytes);
    // EXPECT_EQ does not stop the test, so with no messages at(0) throws instead of reading past
    // the end.
    EXPECT_EQ(messages.size(), 1u);
    return messages.at(0);
}

TEST(HubProtocol, WritesWhatTheReferenceCodecWrites) {
    const JoinRequest request{.ClientVersion = "1.2.3", .OsTypeCode = "Android", .Jwt = "test-token"};
    EXPECT_EQ(EncodeInvocation("1", "Join", [&](OutValue& out) { WriteValue(out, request); }),
              ReferenceFrame("join_invocation"));
    EXPECT_EQ(EncodeHandshake(), ReferenceFrame("handshake_request"));
    EXPECT_EQ(EncodeCompletion("1"), ReferenceFrame("completion_void"));
    EXPECT_EQ(EncodeFailedCompletion("1", "Join failed."), ReferenceFrame("completion_error"));
    EXPECT_EQ(EncodePing(), ReferenceFrame("ping"));
    EXPECT_EQ(EncodeClose(), ReferenceFrame("close"));
}

TEST(HubProtocol, ReadsAJoinAnswerAndWritesItBackUnchanged) {
    for (const char* name : {"join_completion_abnormal", "join_completion"}) {
        const auto answer = Decode<JoinResponse>(*Only(ReferenceFrame(name)).payload);
        EXPECT_EQ(EncodeCompletion("1", [&](OutValue& out) { WriteValue(out, answer); }), ReferenceFrame(name)) << name;
    }

    const GameData data = Decode<JoinResponse>(*Only(ReferenceFrame("join_completion")).payload)->GameData.value();
    EXPECT_TRUE(data.ServerUtcTime == sys_days(2025y / 3 / 4) + 5h + 6min + 7890ms);
    EXPECT_EQ(data.Notices->at(1).Description, "점검 안내");
    EXPECT_EQ(data.EventStatus->at(1).Value, -70000);
    EXPECT_TRUE(data.EventStatus->at(1).StartDateTime == kZeroDate);
    EXPECT_TRUE(data.EventStatus->at(1).EndDateTime == kEndOfCalendar - 1ms);
    EXPECT_TRUE(data.SeasonRanking->EndDateTime == sys_days(2200y / 1 / 1));
    // Five billion does not fit in 32 bits, so the seconds have to survive as a 64-bit value.
    EXPECT_EQ(data.SeasonRanking->AfterShopSecond, 5'000'000'000);
    EXPECT_EQ(data.SeasonRanking->SeasonRankingLeagues->at(0).SeasonRankingLeagueState, SeasonRankingLeagueStates::End);
    EXPECT_EQ(data.GameContentBlockStates->at(0).contentcode(), "Shop");
}

TEST(HubProtocol, ReadsEveryKindOfMessageHoweverTheBytesAreSplit) {
    std::string stream;
    for (const char* name : {"handshake_response", "two_messages", "long_message", "join_invocation_with_stream_ids",
                             "completion_error", "close", "close_allow_reconnect", "close_forbid_reconnect"}) {
        stream += ReferenceFrame(name);
    }
    // Steps of one byte cut inside every length prefix and text, seven cuts at shifting places,
    // and the full size delivers everything at once.
    for (const std::size_t step : {std::size_t{1}, std::size_t{7}, stream.size()}) {
        FrameReader reader;
        std::string seen;
        for (std::size_t at = 0; at < stream.size(); at += step) {
            reader.Append(stream.substr(at, step));
            // One Append can complete several frames or none, so Next is called until it yields
            // nothing.
            while (const auto message = reader.Next()) {
                seen += std::to_string(static_cast<int>(message->type)) + message->target +
                        message->invocationId.value_or("") + message->error.value_or("") +
                        (message->allowReconnect ? "+|" : "|");
            }
        }
        // Each entry is type number, target, invocation id, error, a plus if reconnecting is
        // allowed, and a bar: "31Join failed." is type 3, id 1 and the error. Eight names give
        // nine entries because two_messages holds two.
        EXPECT_EQ(seen,
                  "0|6|1OnNotice|1OnNotice|1Join1|31Join failed.|7|7Server is restarting.+|7Connection refused.|");
    }
}

TEST(HubProtocol, RefusesMalformedFrames) {
    // The length prefix comes in groups of seven bits, lowest first: FF FF FF FF 07 announces
    // 2147483647 bytes, while a run of 80 never ends the number. Elsewhere the prefix fits and the
    // MessagePack inside is wrong: 92 06 A5 opens a list of two whose second item, a five-byte
    // text, has no bytes left.
    const std::pair<const char*, std::string> cases[] = {
        {"empty message", FromHex("00")},
        {"endless length", FromHex("80 80 80 80 80 80")},
        {"two gigabytes", FromHex("FF FF FF FF 07")},
        {"value cut short", FromHex("03 92 06 A5")},
        {"list of four billion", FromHex("05 DD FF FF FF FF")},
        {"text of four gigabytes", FromHex("06 91 DB FF FF FF FF")},
        {"bytes after the value", FromHex("03 91 06 00")},
        {"deep lists", WithLengthPrefix(std::string(500'000, '\x91') + '\x06')},
        {"not a list", Frame(R"({"type": 6})")},
        {"no type", Frame("[]")},
        {"second handshake", Frame("[0]")},
        {"no arguments", Frame(R"([1, {}, null, "OnNotice", 3])")},
        {"no id", Frame("[3, {}, null, 2]")},
        {"unknown result kind", Frame(R"([3, {}, "1", 9])")},
    };
    for (const auto& [name, bytes] : cases) EXPECT_THROW(ReadFrames(bytes), FormatError) << name;

    // A new reader takes its first bytes as the handshake answer, text that ends with 1E. The 5000
    // spaces lack that mark, and the reader has to give up instead of waiting for more.
    for (const std::string& handshake : {std::string(5000, ' '), std::string("<html>\x1E"), std::string("[]\x1E")}) {
        FrameReader reader;
        reader.Append(handshake);
        EXPECT_THROW(reader.Next(), FormatError);
    }
}

TEST(HubProtocol, DamagedFramesGiveRecordsOrAFormatError) {
    std::mt19937 random(1);
    int refused = 0;
    for (int round = 0; round < 3000; ++round) {
        std::string bytes = ReferenceFrame("join_completion");
        // Makes one to four overwrites, as round % 4 runs from 0 to 3. Since C++17 the right side
        // is evaluated first, so the value is drawn before its position and the seeded sequence
        // repeats on each run.
        for (int hit = 0; hit <= round % 4; ++hit) bytes[random() % bytes.size()] = static_cast<char>(random());
        try {
            for (const auto& message : ReadFrames(bytes)) {
                if (message.payload) Decode<JoinResponse>(*message.payload);
            }
        } catch (const FormatError&) {
            // An exception of another type is not caught here and fails the test.
            ++refused;
        }
    }
    EXPECT_GT(refused, 0);
    EXPECT_LT(refused, 3000);
}

TEST(HubRecords, MatchMembersByNameAndCheckTheirTypes) {
    // Names match whatever their case, the later of two spellings wins, null leaves Active false,
    // and the unknown New is skipped.
    const auto state =
        DecodeJson<EventState>(R"({"eventcode": "Rush", "VALUE": 1, "Value": 2, "Active": null, "New": [1]})");
    EXPECT_EQ(state->EventCode, "Rush");
    EXPECT_EQ(state->Value, 2);
    EXPECT_FALSE(state->Active);
    EXPECT_FALSE(DecodeJson<GameData>("{}")->Notices);
    EXPECT_TRUE(DecodeJson<RealTime::Gateway::Shared::SeasonRanking>("{}")->SeasonRankingLeagues);

    for (const char* text :
         {R"({"Value": 3000000000})", R"({"Value": "1"})", R"({"Active": 1})", R"({"EndDateTime": 5})", "[]"}) {
        EXPECT_THROW(DecodeJson<EventState>(text), FormatError) << text;
    }
    // A completion whose result is a 12-byte timestamp holding the largest signed 64-bit count of
    // seconds, which DateTime cannot represent.
    const auto farFuture = Only(WithLengthPrefix(FromHex("95 03 80 A1 31 03 C7 0C FF 00000000 7FFFFFFFFFFFFFFF")));
    EXPECT_THROW(Decode<DateTime>(*farFuture.payload), FormatError);
}

TEST(HubRecords, ReadDatesWithAnOffset) {
    const DateTime day = sys_days(2025y / 3 / 4);
    // The first field is the instant in UTC: 14:06:07.89 at +09:00 is 05:06:07.89, and 01:00 at
    // -03:30 is 04:30. Digits too fine to keep are dropped, and a bare date means midnight.
    const std::pair<const char*, std::optional<DateTimeOffset>> cases[] = {
        {"2025-03-04T14:06:07.89+09:00", DateTimeOffset{day + 5h + 6min + 7890ms, 9h}},
        {"2025-03-04T01:00:00-0330", DateTimeOffset{day + 4h + 30min, -210min}},
        {"2025-03-04T00:00:01.000000000001Z", DateTimeOffset{day + 1s}},
        {"2025-03-04", DateTimeOffset{day}},
        {"2025-02-30T00:00:00Z", std::nullopt},
        {"2025-03-04T24:00:00Z", std::nullopt},
        {"2025-03-04T10:00:00Z!", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& [text, expected] : cases) EXPECT_TRUE(DateTimeOffset::Parse(text) == expected) << text;
}

TEST(HubAddress, SplitsHostPortAndPath) {
    const std::tuple<const char*, const char*, int, const char*> cases[] = {
        {"https://hub.invalid/hubs/game", "hub.invalid", 443, "/hubs/game"},
        {"http://hub.invalid:81/eu/hubs/game", "hub.invalid", 81, "/eu/hubs/game"},
        {"http://[::1]/hub", "::1", 80, "/hub"},
        {"https://[::1]:5000", "::1", 5000, "/"},
    };
    for (const auto& [text, host, port, path] : cases) {
        const auto address = HubAddress::Parse(text);
        EXPECT_EQ(address.host, host);
        EXPECT_EQ(address.port, port);
        EXPECT_EQ(address.path, path);
    }
}

}  // namespace
}  // namespace saltpaw::test
