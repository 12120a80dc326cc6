#pragma once

#include <string>
#include <string_view>

namespace saltpaw::test {

/// "0A 03" and "0a03" both give two bytes.
std::string FromHex(std::string_view hex);

/// The bytes of an entry of tests/data/hub/frames.json, which the protocol's reference codec made.
std::string ReferenceFrame(const std::string& name);

/// A length-prefixed hub message, written as JSON.
std::string Frame(std::string_view json);

/// A hub message as JSON.
std::string Unframe(std::string_view frame);

std::string WithLengthPrefix(const std::string& body);

}  // namespace saltpaw::test
