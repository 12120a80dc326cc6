#pragma once

#include <google/protobuf/message.h>

#include <concepts>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

/// What every message offers beyond its generated class. Cloning is the copy constructor; `MergeFrom(message)`,
/// `descriptor()` and the field number constants are generated.
namespace saltpaw::Integration {

using Message = google::protobuf::Message;

class InvalidProtocolBuffer : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// True for two messages of one type whose fields, the unknown ones included, are equal.
bool Equals(const Message& a, const Message& b);

/// 1, with the hash of every field that is not at its default mixed in by exclusive or. Equal messages hash alike.
std::int32_t GetHashCode(const Message& message);

/// The JSON text of the known fields that are not at their default.
std::string ToString(const Message& message);

/// The number of bytes that WriteTo appends.
std::int32_t CalculateSize(const Message& message);

void WriteTo(const Message& message, std::string& output);

/// Throws InvalidProtocolBuffer for malformed input; the message keeps what it took in before the fault.
void MergeFrom(Message& message, std::string_view input);

template <std::derived_from<Message> T>
T Parse(std::string_view input) {
    T message;
    MergeFrom(message, input);
    return message;
}

template <std::derived_from<Message> T>
bool operator==(const T& a, const T& b) {
    return Equals(a, b);
}

}  // namespace saltpaw::Integration

// Argument-dependent lookup searches the namespaces that the classes were generated into.
namespace GameSystem {
using saltpaw::Integration::operator==;
}
namespace SeasonRanking {
using saltpaw::Integration::operator==;
}
