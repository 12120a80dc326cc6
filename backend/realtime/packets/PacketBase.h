#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "backend/hub/HubConnection.h"
#include "backend/realtime/Contracts.h"
#include "engine/core/Names.h"

namespace saltpaw::Network::RealTime::Packets {

/// The invocation of one hub method, which bears the name of the packet's class. Hold a packet in a shared_ptr: a send
/// keeps it alive until the answer is in.
template <std::derived_from<Shared::IRequest> Request, class Response = void>
class PacketBase : public std::enable_shared_from_this<PacketBase<Request, Response>> {
    static_assert(std::derived_from<Response, Shared::IResponse>);

public:
    using Answer = std::optional<Response>;
    using Complete = std::function<void(const Answer&)>;

    virtual ~PacketBase() = default;

    virtual std::string MethodName() const { return TypeName(typeid(*this)); }
    virtual bool WaitForResponse() const { return true; }
    virtual void Update(const Answer&) {}

    /// Never fails: an error of the invocation, of Update or of `complete` ends in Failed.
    Pending<> Send(hub::HubConnection* connection, const Request& request, Complete complete) {
        if (!connection) {
            Failed();
            return Pending<>::Ready();
        }
        return connection->InvokeAsync<Response>(MethodName(), request)
            .Map([self = this->shared_from_this(), complete = std::move(complete)](const Pending<Answer>& answer) {
                try {
                    self->Receive(answer.Get(), complete);
                } catch (...) {
                    self->Failed();
                }
                return std::monostate{};
            });
    }

    void Receive(const Answer& response, const Complete& complete) {
        Update(response);
        if (complete) complete(response);
    }

protected:
    void Failed() {}
};

/// A packet without an answer.
template <std::derived_from<Shared::IRequest> Request>
class PacketBase<Request, void> {
protected:
    PacketBase() = default;
};

}  // namespace saltpaw::Network::RealTime::Packets
