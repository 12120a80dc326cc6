#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <stop_token>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "backend/messages/MessageContract.h"
#include "backend/support/Pending.h"

/// The vocabulary of a unary call, on both ends. gRPC itself stays behind Channel and ServerServiceDefinition.
namespace saltpaw::rpc {

using Integration::Message;
using Method = google::protobuf::MethodDescriptor;
using Metadata = std::vector<std::pair<std::string, std::string>>;
using Deadline = std::optional<std::chrono::system_clock::time_point>;

enum class StatusCode {
    Ok,
    Cancelled,
    Unknown,
    InvalidArgument,
    DeadlineExceeded,
    NotFound,
    AlreadyExists,
    PermissionDenied,
    ResourceExhausted,
    FailedPrecondition,
    Aborted,
    OutOfRange,
    Unimplemented,
    Internal,
    Unavailable,
    DataLoss,
    Unauthenticated,
};

struct Status {
    StatusCode code = StatusCode::Ok;
    std::string detail;
};

class RpcException : public std::runtime_error {
public:
    explicit RpcException(Status failure);

    Status status;
};

struct CallOptions {
    Metadata headers;
    Deadline deadline;
    std::stop_token
        cancellationToken;  ///< Not the frame loop's token: a blocking call is cancelled from another thread.
};

/// "/", the service's full name, "/" and the rpc's name.
std::string FullName(const Method& method);

/// The rpc `name` of `service`. Throws std::logic_error unless the schema gives it these message types, so that a list
/// of rpcs that disagrees with the schema fails at its first call instead of sending the wrong message.
const Method& FindMethod(const google::protobuf::ServiceDescriptor& service, std::string_view name,
                         const google::protobuf::Descriptor& request, const google::protobuf::Descriptor& response);

/// A new, empty message of a type of the schema.
std::shared_ptr<Message> NewMessage(const google::protobuf::Descriptor& type);

/// How a call ended.
struct CallOutcome {
    Status status;
    Metadata headers;
    Metadata trailers;
    std::shared_ptr<const Message> response;  ///< Present when the status is Ok.
};

/// A call under way, whatever its message types.
struct RawCall {
    Pending<CallOutcome> outcome;
    std::function<void()> cancel;
};

/// Carries calls to a server. Channel is the real one.
class CallInvoker {
public:
    virtual ~CallInvoker() = default;

    /// An empty `host` leaves the authority to the invoker.
    virtual RawCall UnaryCall(const Method& method, const std::string& host, const CallOptions& options,
                              const Message& request) = 0;
};

/// The handle of a call under way, which keeps its channel open. Dispose cancels the call.
template <class Response>
class AsyncUnaryCall {
public:
    explicit AsyncUnaryCall(RawCall call, std::shared_ptr<CallInvoker> invoker = nullptr)
        : _call(std::move(call)), _invoker(std::move(invoker)) {}

    /// Fails with an RpcException for any status but Ok.
    Pending<Response> ResponseAsync() const {
        return _call.outcome.Map([](const Pending<CallOutcome>& done) {
            const CallOutcome outcome = done.Get();
            if (outcome.status.code != StatusCode::Ok) throw RpcException(outcome.status);
            return dynamic_cast<const Response&>(*outcome.response);
        });
    }

    auto operator co_await() const { return ResponseAsync().operator co_await(); }

    Pending<Metadata> ResponseHeadersAsync() const {
        return _call.outcome.Map([](const Pending<CallOutcome>& done) { return done.Get().headers; });
    }

    Status GetStatus() const { return Finished().status; }
    Metadata GetTrailers() const { return Finished().trailers; }

    void Dispose() const {
        if (_call.cancel) _call.cancel();
    }

private:
    CallOutcome Finished() const {
        if (!_call.outcome.IsDone()) throw std::logic_error("The call has not finished.");
        return _call.outcome.Get();
    }

    RawCall _call;
    std::shared_ptr<CallInvoker> _invoker;
};

}  // namespace saltpaw::rpc
