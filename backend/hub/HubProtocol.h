#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "backend/hub/Records.h"

/// The SignalR hub protocol in its MessagePack form: a JSON handshake, then length-prefixed messages.
namespace saltpaw::hub {

inline constexpr std::size_t kMaxMessageSize = 1 << 20;
inline constexpr int kMaxNesting = 32;

struct HubMessage {
    /// Other numbers arrive from newer servers, and are for the receiver to skip.
    enum class Type { Handshake = 0, Invocation = 1, Completion = 3, Ping = 6, Close = 7 };

    Type type = Type::Ping;
    std::optional<std::string> invocationId;
    std::string target;
    std::shared_ptr<const InValue>
        payload;                       ///< An invocation's argument list; a completion's result, nil if it has none.
    std::optional<std::string> error;  ///< Of a handshake, a completion or a close.
    bool allowReconnect = false;
};

/// Cuts what a server sends into messages, wherever the transport happened to split it. The first is the handshake's
/// answer. Memory stays bounded as long as Next is drained after each Append.
class FrameReader {
public:
    /// With `afterHandshake`, the input starts at the first length prefix.
    explicit FrameReader(bool afterHandshake = false) : _afterHandshake(afterHandshake) {}

    void Append(std::string_view bytes);

    /// None until a whole message is there. Throws FormatError for one that is malformed, oversized or nested too
    /// deeply; the stream cannot be read beyond it.
    std::optional<HubMessage> Next();

private:
    std::optional<HubMessage> NextHandshake(std::string_view unread);
    std::optional<HubMessage> NextFramed(std::string_view unread);

    std::string _buffer;
    std::size_t _consumed = 0;
    bool _afterHandshake;
};

/// The whole messages in `bytes`, which follow the handshake. Any input at all gives messages or a FormatError.
std::vector<HubMessage> ReadFrames(std::string_view bytes);

using ValueWriter = std::function<void(OutValue&)>;

std::string EncodeHandshake();
std::string EncodeInvocation(const std::string& invocationId, const std::string& target, const ValueWriter& argument);
std::string EncodeCompletion(const std::string& invocationId, const ValueWriter& result = nullptr);
std::string EncodeFailedCompletion(const std::string& invocationId, const std::string& error);
std::string EncodePing();
std::string EncodeClose();

}  // namespace saltpaw::hub
