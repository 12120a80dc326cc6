#include "backend/rpc/Channel.h"

#include <grpcpp/create_channel.h>
#include <grpcpp/generic/generic_stub.h>
#include <grpcpp/impl/codegen/proto_utils.h>
#include <grpcpp/security/credentials.h>

#include <mutex>
#include <unordered_map>

#include "backend/rpc/GrpcMetadata.h"

namespace saltpaw::rpc {
namespace {

using Kestrov::Network::Integration::ChannelCredentials;

std::shared_ptr<grpc::Channel> Open(const std::string& host, int port, const ChannelCredentials& credentials) {
    const bool bareIpv6 = host.find(':') != std::string::npos && !host.starts_with('[');
    // The scheme keeps gRPC from reading a host such as "unix" as the name of a resolver.
    const std::string target = "dns:///" + (bareIpv6 ? "[" + host + "]" : host) + ":" + std::to_string(port);
    return grpc::CreateChannel(target, credentials.secure
                                           ? grpc::SslCredentials({.pem_root_certs = credentials.rootCertificates})
                                           : grpc::InsecureChannelCredentials());
}

struct ActiveCall {
    CallOutcome Outcome() const {
        return {.status = {static_cast<StatusCode>(status.error_code()), status.error_message()},
                .headers = FromGrpc(context.GetServerInitialMetadata()),
                .trailers = FromGrpc(context.GetServerTrailingMetadata()),
                .response = status.ok() ? response : nullptr};
    }

    std::string path;
    grpc::ClientContext context;
    std::unique_ptr<grpc::ClientAsyncResponseReader<Message>> reader;
    std::shared_ptr<Message> response;
    grpc::Status status;
    Promise<CallOutcome> promise;
    std::optional<std::stop_callback<std::function<void()>>> onCancel;
};

}  // namespace

struct Channel::Transport {
    void DeliverCompletions() {
        void* tag = nullptr;
        bool ok = false;
        while (queue.Next(&tag, &ok)) {
            std::unique_lock lock(mutex);
            const auto call = std::move(calls.extract(tag).mapped());
            lock.unlock();
            call->promise.Resolve(call->Outcome());
        }
    }

    std::mutex mutex;
    std::shared_ptr<grpc::Channel> channel;  ///< Null once shut down.
    grpc::CompletionQueue queue;
    std::unordered_map<void*, std::shared_ptr<ActiveCall>> calls;
};

Channel::Channel(const std::string& host, int port, const ChannelCredentials& credentials)
    : _transport(std::make_shared<Transport>()) {
    _transport->channel = Open(host, port, credentials);
    _completions = std::thread([transport = _transport] { transport->DeliverCompletions(); });
}

Channel::~Channel() {
    Shutdown();
    _transport->queue.Shutdown();
    // A continuation may have held the last reference to the channel.
    if (_completions.get_id() == std::this_thread::get_id()) {
        _completions.detach();
    } else {
        _completions.join();
    }
}

RawCall Channel::UnaryCall(const Method& method, const std::string& host, const CallOptions& options,
                           const Message& request) try {
    const auto call = std::make_shared<ActiveCall>();
    call->path = FullName(method);
    call->response = NewMessage(*method.output_type());
    for (const auto& [key, value] : ForGrpc(options.headers)) call->context.AddMetadata(key, value);
    if (options.deadline) call->context.set_deadline(*options.deadline);
    if (!host.empty()) call->context.set_authority(host);
    call->onCancel.emplace(options.cancellationToken, [&context = call->context] { context.TryCancel(); });

    const std::lock_guard lock(_transport->mutex);
    if (!_transport->channel) throw RpcException({StatusCode::Unavailable, "The channel has been shut down."});
    grpc::TemplatedGenericStub<Message, Message> stub(_transport->channel);
    call->reader = stub.PrepareUnaryCall(&call->context, call->path, request, &_transport->queue);
    call->reader->StartCall();
    call->reader->Finish(call->response.get(), &call->status, call.get());
    _transport->calls.emplace(call.get(), call);
    return {call->promise.Result(), [weak = std::weak_ptr(call)] {
                if (const auto running = weak.lock()) running->context.TryCancel();
            }};
} catch (const RpcException& refused) {
    return {Pending<CallOutcome>::Ready({.status = refused.status})};
}

void Channel::Shutdown() {
    const std::lock_guard lock(_transport->mutex);
    _transport->channel.reset();
    for (const auto& [tag, call] : _transport->calls) call->context.TryCancel();
}

}  // namespace saltpaw::rpc
