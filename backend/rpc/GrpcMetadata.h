#pragma once

#include <grpc/grpc.h>

#include <algorithm>
#include <cctype>
#include <string>

#include "backend/rpc/Call.h"

namespace saltpaw::rpc {

template <class GrpcMap>
Metadata FromGrpc(const GrpcMap& entries) {
    Metadata metadata;
    for (const auto& [key, value] : entries) {
        metadata.emplace_back(std::string(key.data(), key.size()), std::string(value.data(), value.size()));
    }
    return metadata;
}

/// Keys travel in lower case. An entry that HTTP/2 cannot carry would abort the process inside gRPC, so it fails the
/// call here; the value may be a token and stays out of the error.
inline Metadata ForGrpc(Metadata metadata) {
    for (auto& [key, value] : metadata) {
        std::ranges::transform(key, key.begin(), [](unsigned char c) { return std::tolower(c); });
        const grpc_slice keySlice = grpc_slice_from_static_buffer(key.data(), key.size());
        const grpc_slice valueSlice = grpc_slice_from_static_buffer(value.data(), value.size());
        if (!grpc_header_key_is_legal(keySlice) ||
            (!grpc_is_binary_header(keySlice) && !grpc_header_nonbin_value_is_legal(valueSlice))) {
            throw RpcException({StatusCode::Internal, "Invalid metadata entry " + key});
        }
    }
    return metadata;
}

}  // namespace saltpaw::rpc
