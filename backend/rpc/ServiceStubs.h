/*
 * Turns one rpc entry into the members that a client and a server need for it, tied together by a
 * method descriptor that is looked up on first use and then kept. On the client, the blocking and
 * the async form both end in Call with that descriptor, and the blocking one waits for the
 * response. On the server, the binding hands the descriptor and the handler to the binder. The
 * expansions rely on names at the place of use, such as Descriptor, so a service has to provide
 * them.
 */
#pragma once

#include "backend/rpc/ClientBase.h"
#include "backend/rpc/ServiceBinder.h"

// A service lists its rpcs once, as RPC(Name, Request, Response), and expands the list with each macro below. They are
// macros because each declares members that bear the rpc's name.

#define SALTPAW_RPC_METHOD(Name, Request, Response)                                                \
    static const rpc::Method& Method_##Name() {                                                    \
        static const rpc::Method& method =                                                         \
            rpc::FindMethod(Descriptor(), #Name, *Request::descriptor(), *Response::descriptor()); \
        return method;                                                                             \
    }

// The overloads with defaults go through the ones with options, so a derived client need only override those.
#define SALTPAW_RPC_CALLS(Name, Request, Response)                                                                 \
    virtual Response Name(const Request& request, rpc::Metadata headers = {}, rpc::Deadline deadline = {},         \
                          std::stop_token cancellationToken = {}) {                                                \
        return Name(request, rpc::CallOptions{std::move(headers), deadline, std::move(cancellationToken)});        \
    }                                                                                                              \
    virtual Response Name(const Request& request, const rpc::CallOptions& options) {                               \
        return Call<Response>(Method_##Name(), options, request).ResponseAsync().Get();                            \
    }                                                                                                              \
    virtual rpc::AsyncUnaryCall<Response> Name##Async(const Request& request, rpc::Metadata headers = {},          \
                                                      rpc::Deadline deadline = {},                                 \
                                                      std::stop_token cancellationToken = {}) {                    \
        return Name##Async(request, rpc::CallOptions{std::move(headers), deadline, std::move(cancellationToken)}); \
    }                                                                                                              \
    virtual rpc::AsyncUnaryCall<Response> Name##Async(const Request& request, const rpc::CallOptions& options) {   \
        return Call<Response>(Method_##Name(), options, request);                                                  \
    }

#define SALTPAW_RPC_HANDLER(Name, Request, Response)                          \
    virtual Pending<Response> Name(const Request&, rpc::ServerCallContext&) { \
        throw rpc::RpcException({rpc::StatusCode::Unimplemented, ""});        \
    }

// The member pointer is formed from the type of `serviceImpl` alone, so a null pointer is fine
// here and makes Bind register an empty handler. The pointer names a virtual function, so a call
// through it reaches the override of a derived class.
#define SALTPAW_RPC_BINDING(Name, Request, Response) \
    serviceBinder.Bind(Method_##Name(), serviceImpl, &std::remove_pointer_t<decltype(serviceImpl)>::Name);
