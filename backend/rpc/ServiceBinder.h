#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "backend/rpc/Call.h"

namespace grpc {
class Service;
}

namespace saltpaw::rpc {

/// What a handler knows of its call, and what it may add to the answer.
struct ServerCallContext {
    Metadata requestHeaders;  ///< Keys are in lower case.
    Deadline deadline;
    std::function<bool()> isCancelled;
    Metadata responseHeaders;
    Metadata responseTrailers;
};

/// Answers one call, or fails it by throwing an RpcException.
using UnaryHandler = std::function<Pending<std::shared_ptr<const Message>>(const Message&, ServerCallContext&)>;

class ServiceBinder {
public:
    virtual ~ServiceBinder() = default;

    /// The handler may be empty.
    virtual void AddMethod(const Method& method, UnaryHandler handler) = 0;

    template <class Service, class Request, class Response>
    void Bind(const Method& method, Service* service,
              Pending<Response> (Service::*handler)(const Request&, ServerCallContext&)) {
        if (!service) return AddMethod(method, nullptr);
        AddMethod(method, [service, handler](const Message& request, ServerCallContext& context) {
            return (service->*handler)(static_cast<const Request&>(request), context)
                .Map([](const Pending<Response>& done) -> std::shared_ptr<const Message> {
                    return std::make_shared<Response>(done.Get());
                });
        });
    }
};

/// A service's methods with their handlers, ready for a gRPC server.
class ServerServiceDefinition final : public ServiceBinder {
public:
    void AddMethod(const Method& method, UnaryHandler handler) override;

    /// For grpc::ServerBuilder::RegisterService. It must outlive the server, whose threads run the handlers.
    std::unique_ptr<grpc::Service> Build() const;

private:
    std::vector<std::pair<const Method*, UnaryHandler>> _methods;
};

}  // namespace saltpaw::rpc
