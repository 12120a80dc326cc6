#pragma once

#include <memory>
#include <string>
#include <utility>

#include "backend/rpc/Call.h"

namespace saltpaw::rpc {

struct ClientConfiguration {
    std::shared_ptr<CallInvoker> invoker;  ///< With none, every call fails as unimplemented.
    std::string host;
};

/// What the clients of all services share: a thin value around a call invoker.
template <class Client>
class ClientBase {
public:
    virtual ~ClientBase() = default;

    /// A client over the same invoker whose calls name `host` as their authority.
    Client WithHost(std::string host) const { return NewInstance({_configuration.invoker, std::move(host)}); }

protected:
    ClientBase() = default;
    explicit ClientBase(ClientConfiguration configuration) : _configuration(std::move(configuration)) {}

    virtual Client NewInstance(ClientConfiguration configuration) const = 0;

    template <class Response>
    AsyncUnaryCall<Response> Call(const Method& method, const CallOptions& options, const Message& request) const {
        const auto& [invoker, host] = _configuration;
        if (invoker) return AsyncUnaryCall<Response>(invoker->UnaryCall(method, host, options, request), invoker);
        return AsyncUnaryCall<Response>({Pending<CallOutcome>::Ready({.status = {StatusCode::Unimplemented}})});
    }

private:
    ClientConfiguration _configuration;
};

}  // namespace saltpaw::rpc
