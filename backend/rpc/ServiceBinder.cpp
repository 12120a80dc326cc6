/*
 * Turns method descriptors and their handlers into a grpc::Service that needs no generated stubs.
 * Build registers each method as an rpc on raw byte buffers. For a call, Answer parses the bytes
 * into a message made from the descriptor, runs the handler, waits for its result and serializes
 * that. An RpcException on the way becomes the status of the call.
 */
#include "backend/rpc/ServiceBinder.h"

#include <grpcpp/impl/codegen/proto_utils.h>
#include <grpcpp/impl/service_type.h>
#include <grpcpp/server_context.h>
#include <grpcpp/support/method_handler.h>

#include <deque>

#include "backend/rpc/GrpcMetadata.h"

namespace saltpaw::rpc {
namespace {

using Marshaller = grpc::SerializationTraits<Message>;

// gRPC gives a call without a deadline the largest time point, which becomes an empty deadline
// here. `isCancelled` refers to the call itself, so it must not be used after the call has ended.
ServerCallContext ContextOf(grpc::ServerContext& call) {
    const bool limited = call.deadline() != std::chrono::system_clock::time_point::max();
    return {.requestHeaders = FromGrpc(call.client_metadata()),
            .deadline = limited ? Deadline(call.deadline()) : std::nullopt,
            .isCancelled = [&call] { return call.IsCancelled(); }};
}

grpc::Status Answer(const Method& method, const UnaryHandler& handler, grpc::ServerContext& call,
                    grpc::ByteBuffer requestBytes, grpc::ByteBuffer& responseBytes) try {
    if (!handler) return {grpc::StatusCode::UNIMPLEMENTED, ""};
    const auto request = NewMessage(*method.input_type());
    if (auto status = Marshaller::Deserialize(&requestBytes, request.get()); !status.ok()) return status;

    ServerCallContext context = ContextOf(call);
    // Get blocks this thread until the result is delivered and rethrows its failure. The metadata
    // is read only afterwards, so a handler may add to it until then.
    const auto response = handler(*request, context).Get();
    for (const auto& [key, value] : ForGrpc(context.responseHeaders)) call.AddInitialMetadata(key, value);
    for (const auto& [key, value] : ForGrpc(context.responseTrailers)) call.AddTrailingMetadata(key, value);
    bool ownsBuffer = false;
    return Marshaller::Serialize(*response, &responseBytes, &ownsBuffer);
} catch (const RpcException& failure) {
    // The cast relies on both enums numbering their codes alike.
    return {static_cast<grpc::StatusCode>(failure.status.code), failure.status.detail};
}

/// Registers methods the way a generated service does, but from their descriptors.
class BoundService final : public grpc::Service {
public:
    void Add(const Method& method, UnaryHandler handler) {
        using namespace grpc::internal;
        auto run = std::make_unique<RpcMethodHandler<BoundService, grpc::ByteBuffer, grpc::ByteBuffer>>(
            [&method, handler = std::move(handler)](BoundService*, grpc::ServerContext* call,
                                                    const grpc::ByteBuffer* request, grpc::ByteBuffer* response) {
                return Answer(method, handler, *call, *request, *response);
            },
            this);
        // A deque that grows at its end leaves its strings in place, so earlier pointers stay
        // valid.
        const char* path = _paths.emplace_back(FullName(method)).c_str();
        // The service takes ownership of the method, and the method that of its handler.
        AddMethod(std::make_unique<RpcServiceMethod>(path, RpcMethod::NORMAL_RPC, run.release()).release());
    }

private:
    std::deque<std::string> _paths;  ///< gRPC keeps pointers to these.
};

}  // namespace

void ServerServiceDefinition::AddMethod(const Method& method, UnaryHandler handler) {
    _methods.emplace_back(&method, std::move(handler));
}

std::unique_ptr<grpc::Service> ServerServiceDefinition::Build() const {
    auto service = std::make_unique<BoundService>();
    // The handlers are copied, so the service doesn't depend on this definition staying alive.
    for (const auto& [method, handler] : _methods) service->Add(*method, handler);
    return service;
}

}  // namespace saltpaw::rpc
