#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "backend/hub/DeliveryThread.h"
#include "backend/hub/HubAddress.h"

namespace saltpaw::hub {

/// A binary WebSocket client over TCP or TLS, used on its delivery thread only. It keeps itself alive until it ends.
class WebSocket {
public:
    struct Listener {
        std::function<void()> opened;
        std::function<void(std::string_view bytes)> received;  ///< A stream of bytes: message bounds are not kept.
        std::function<void(std::optional<std::string> error)> ended;  ///< No error for an orderly close by the peer.
    };

    /// Starts connecting. TLS checks the certificate against `rootCertificates` (PEM; the system's when empty), and
    /// checks the host name.
    static std::weak_ptr<WebSocket> Open(DeliveryQueue& queue, const HubAddress& address,
                                         const std::string& rootCertificates, Listener listener);

    virtual ~WebSocket() = default;

    /// Queues one message. A peer that lets too many pile up ends the socket.
    virtual void Send(std::string message) = 0;

    /// Sends what is queued, then the closing handshake.
    virtual void Close() = 0;

    /// Drops the connection at once, without a word to the listener.
    virtual void Abort() = 0;
};

}  // namespace saltpaw::hub
