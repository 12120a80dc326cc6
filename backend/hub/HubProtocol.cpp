#include "backend/hub/HubProtocol.h"

#include <nlohmann/json.hpp>

namespace saltpaw::hub {
namespace {

using Type = HubMessage::Type;

constexpr char kHandshakeEnd = '\x1E';
constexpr std::size_t kMaxHandshakeSize = 4096;
constexpr std::size_t kMaxPrefixSize = 5;

enum class ResultKind { Error = 1, Void = 2, Value = 3 };

/// A dry run of the MessagePack reader, which recurses, that stops before the stack is in danger.
class NestingCheck final : public nlohmann::json_sax<InValue> {
public:
    bool start_object(std::size_t) override { return Enter(); }
    bool start_array(std::size_t) override { return Enter(); }
    bool end_object() override { return Leave(); }
    bool end_array() override { return Leave(); }
    bool parse_error(std::size_t, const std::string&, const InValue::exception&) override { return false; }

    bool null() override { return true; }
    bool boolean(bool) override { return true; }
    bool number_integer(number_integer_t) override { return true; }
    bool number_unsigned(number_unsigned_t) override { return true; }
    bool number_float(number_float_t, const string_t&) override { return true; }
    bool string(string_t&) override { return true; }
    bool binary(binary_t&) override { return true; }
    bool key(string_t&) override { return true; }

private:
    bool Enter() { return ++_depth <= kMaxNesting; }
    bool Leave() { return _depth-- > 0; }

    int _depth = 0;
};

template <class T>
T Required(const InValue& fields, std::size_t index) {
    const auto value = Decode<T>(ListElement(fields, index));
    if (!value) throw FormatError("A hub message lacks a required element.");
    return *value;
}

/// Element 0 is the type and element 1, of the types that have an id, the headers, which nothing here uses.
HubMessage Unpack(std::string_view body) {
    NestingCheck check;
    if (!InValue::sax_parse(body, &check, InValue::input_format_t::msgpack)) {
        throw FormatError("A hub message is malformed or nested too deeply.");
    }
    const auto whole = std::make_shared<const InValue>(InValue::from_msgpack(body));
    const InValue& fields = *whole;

    HubMessage message{.type = Required<Type>(fields, 0)};
    switch (message.type) {
        case Type::Handshake: throw FormatError("A hub message has no valid type.");
        case Type::Invocation:
            message.invocationId = Decode<std::string>(ListElement(fields, 2));
            message.target = Required<std::string>(fields, 3);
            message.payload = {whole, &ListElement(fields, 4)};
            if (!message.payload->is_array()) throw FormatError("An invocation has no argument list.");
            break;
        case Type::Completion:
            message.invocationId = Required<std::string>(fields, 2);
            switch (Required<ResultKind>(fields, 3)) {
                case ResultKind::Error: message.error = Required<std::string>(fields, 4); break;
                case ResultKind::Void: message.payload = std::make_shared<const InValue>(); break;
                case ResultKind::Value: message.payload = {whole, &ListElement(fields, 4)}; break;
                default: throw FormatError("A completion has an unknown kind of result.");
            }
            break;
        case Type::Close:
            message.error = Decode<std::string>(ListElement(fields, 1));
            message.allowReconnect = fields.size() > 2 && Decode<bool>(fields[2]).value_or(false);
            break;
        case Type::Ping: break;
    }
    return message;
}

std::string Pack(const OutValue& fields) {
    std::string body;
    OutValue::to_msgpack(fields, body);
    std::string frame;
    std::size_t size = body.size();
    for (; size >= 0x80; size >>= 7) frame += static_cast<char>(size | 0x80);
    frame += static_cast<char>(size);
    return frame + body;
}

OutValue Written(const ValueWriter& writer) {
    OutValue value;
    writer(value);
    return value;
}

struct HandshakeAnswer {
    static void Members(auto& self, auto visit) { visit("error", self.error); }

    std::optional<std::string> error;
};

}  // namespace

void FrameReader::Append(std::string_view bytes) {
    _buffer.erase(0, std::exchange(_consumed, 0));
    _buffer += bytes;
}

std::optional<HubMessage> FrameReader::Next() {
    const std::string_view unread = std::string_view(_buffer).substr(_consumed);
    return _afterHandshake ? NextFramed(unread) : NextHandshake(unread);
}

std::optional<HubMessage> FrameReader::NextHandshake(std::string_view unread) {
    const std::size_t end = unread.find(kHandshakeEnd);
    if (std::min(end, unread.size()) > kMaxHandshakeSize) throw FormatError("The handshake's answer is too long.");
    if (end == std::string_view::npos) return std::nullopt;
    const auto answer = DecodeJson<HandshakeAnswer>(unread.substr(0, end));
    if (!answer) throw FormatError("The handshake's answer is empty.");
    _consumed += end + 1;
    _afterHandshake = true;
    return HubMessage{.type = Type::Handshake, .error = answer->error};
}

std::optional<HubMessage> FrameReader::NextFramed(std::string_view unread) {
    std::uint64_t size = 0;
    std::size_t prefix = 0;
    for (bool more = true; more; ++prefix) {
        if (prefix == kMaxPrefixSize) throw FormatError("A hub message has a malformed length.");
        if (prefix == unread.size()) return std::nullopt;
        const auto byte = static_cast<std::uint8_t>(unread[prefix]);
        size |= std::uint64_t{byte & 0x7Fu} << (7 * prefix);
        more = byte >= 0x80;
    }
    if (size > kMaxMessageSize) throw FormatError("A hub message is too large.");
    if (unread.size() - prefix < size) return std::nullopt;
    _consumed += prefix + size;
    return Unpack(unread.substr(prefix, size));
}

std::vector<HubMessage> ReadFrames(std::string_view bytes) {
    FrameReader reader(true);
    reader.Append(bytes);
    std::vector<HubMessage> messages;
    while (auto message = reader.Next()) messages.push_back(std::move(*message));
    return messages;
}

std::string EncodeHandshake() {
    return std::string(R"({"protocol":"messagepack","version":1})") + kHandshakeEnd;
}

std::string EncodeInvocation(const std::string& invocationId, const std::string& target, const ValueWriter& argument) {
    OutValue arguments = OutValue::array();
    arguments.push_back(Written(argument));
    return Pack(OutValue::array({Type::Invocation, OutValue::object(), invocationId, target, arguments}));
}

std::string EncodeCompletion(const std::string& invocationId, const ValueWriter& result) {
    if (!result) return Pack(OutValue::array({Type::Completion, OutValue::object(), invocationId, ResultKind::Void}));
    return Pack(
        OutValue::array({Type::Completion, OutValue::object(), invocationId, ResultKind::Value, Written(result)}));
}

std::string EncodeFailedCompletion(const std::string& invocationId, const std::string& error) {
    return Pack(OutValue::array({Type::Completion, OutValue::object(), invocationId, ResultKind::Error, error}));
}

std::string EncodePing() {
    return Pack(OutValue::array({Type::Ping}));
}

std::string EncodeClose() {
    return Pack(OutValue::array({Type::Close, nullptr}));
}

}  // namespace saltpaw::hub
