#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "backend/hub/DeliveryThread.h"
#include "backend/hub/HubAddress.h"

namespace saltpaw::hub {

/// A binary WebSocket client over TCP or TLS, used on its delivery thread only. It keeps itself alive until it ends.
/// Every frame it sends has a masking key of its own, and every connection a key of its own, from the system's
/// cryptographic source.
class WebSocket {
public:
    /// Status codes of the closing handshake.
    enum CloseCode : std::uint16_t { NormalClosure = 1000, ProtocolError = 1002, InvalidPayload = 1007 };

    /// How a WebSocket ended.
    struct Ending {
        std::optional<std::string> error;  ///< None for an orderly close by the peer.
        bool breach = false;               ///< The server broke the protocol, so that trying again is of no use.
    };

    struct Listener {
        std::function<void()> opened;
        /// A stream of bytes: message bounds are not kept. A text message reaches it only as far as it is valid UTF-8.
        std::function<void(std::string_view bytes)> received;
        std::function<void(const Ending& ending)> ended;
    };

    /// Starts connecting. TLS checks the certificate against `rootCertificates` (PEM; the system's when empty), and
    /// checks the host name. A closing handshake waits `closeTimeout` at most for the server.
    static std::weak_ptr<WebSocket> Open(DeliveryQueue& queue, const HubAddress& address,
                                         const std::string& rootCertificates,
                                         std::chrono::steady_clock::duration closeTimeout, Listener listener);

    virtual ~WebSocket() = default;

    /// Queues one message. A peer that lets too many pile up ends the socket.
    virtual void Send(std::string message) = 0;

    /// Sends what is queued, then the closing handshake with `code`, and leaves the server to end the connection; the
    /// socket ends it itself once `closeTimeout` has passed. The listener hears of the end when the server has
    /// answered. Before the WebSocket is open, this is Abort.
    virtual void Close(CloseCode code = NormalClosure) = 0;

    /// Drops the connection at once, without a word to the listener.
    virtual void Abort() = 0;
};

}  // namespace saltpaw::hub
