#include "backend/messages/MessageContract.h"

#include <google/protobuf/util/json_util.h>
#include <google/protobuf/util/message_differencer.h>

#include <memory>
#include <vector>

namespace saltpaw::Integration {
namespace {

using google::protobuf::FieldDescriptor;
using google::protobuf::UnknownField;
using google::protobuf::UnknownFieldSet;

std::uint32_t Fold(std::uint64_t value) {
    return static_cast<std::uint32_t>(value ^ (value >> 32));
}

std::uint32_t HashText(const std::string& text) {
    return Fold(std::hash<std::string>{}(text));
}

/// Hashes a singular field, or the element `index` of a list.
std::uint32_t HashValue(const Message& message, const FieldDescriptor* field, int index = 0) {
    const auto& read = *message.GetReflection();
    const bool list = field->is_repeated();
    switch (field->cpp_type()) {
        case FieldDescriptor::CPPTYPE_INT32:
            return list ? read.GetRepeatedInt32(message, field, index) : read.GetInt32(message, field);
        case FieldDescriptor::CPPTYPE_INT64:
            return Fold(list ? read.GetRepeatedInt64(message, field, index) : read.GetInt64(message, field));
        case FieldDescriptor::CPPTYPE_BOOL:
            return list ? read.GetRepeatedBool(message, field, index) : read.GetBool(message, field);
        case FieldDescriptor::CPPTYPE_ENUM:
            return list ? read.GetRepeatedEnumValue(message, field, index) : read.GetEnumValue(message, field);
        case FieldDescriptor::CPPTYPE_STRING:
            return HashText(list ? read.GetRepeatedString(message, field, index) : read.GetString(message, field));
        case FieldDescriptor::CPPTYPE_MESSAGE:
            return GetHashCode(list ? read.GetRepeatedMessage(message, field, index) : read.GetMessage(message, field));
        default: return 0;  // The schema has no field of the other types.
    }
}

std::uint32_t HashList(const Message& message, const FieldDescriptor* field) {
    std::uint32_t hash = 0;
    for (int i = 0; i < message.GetReflection()->FieldSize(message, field); ++i) {
        hash = hash * 31 + HashValue(message, field, i);
    }
    return hash;
}

/// A sum, because equality does not depend on the order in which different field numbers arrived.
std::uint32_t HashUnknown(const UnknownFieldSet& fields) {
    std::uint32_t hash = 0;
    for (int i = 0; i < fields.field_count(); ++i) {
        const UnknownField& field = fields.field(i);
        hash += static_cast<std::uint32_t>(field.number()) * 2654435761u;
        switch (field.type()) {
            case UnknownField::TYPE_VARINT: hash += Fold(field.varint()); break;
            case UnknownField::TYPE_FIXED32: hash += field.fixed32(); break;
            case UnknownField::TYPE_FIXED64: hash += Fold(field.fixed64()); break;
            case UnknownField::TYPE_LENGTH_DELIMITED: hash += HashText(field.length_delimited()); break;
            case UnknownField::TYPE_GROUP: hash += HashUnknown(field.group()); break;
        }
    }
    return hash;
}

}  // namespace

bool Equals(const Message& a, const Message& b) {
    return a.GetDescriptor() == b.GetDescriptor() && google::protobuf::util::MessageDifferencer::Equals(a, b);
}

std::int32_t GetHashCode(const Message& message) {
    std::vector<const FieldDescriptor*> present;
    message.GetReflection()->ListFields(message, &present);
    std::uint32_t hash = 1;
    for (const auto* field : present)
        hash ^= field->is_repeated() ? HashList(message, field) : HashValue(message, field);
    return static_cast<std::int32_t>(hash ^ HashUnknown(message.GetReflection()->GetUnknownFields(message)));
}

std::string ToString(const Message& message) {
    const std::unique_ptr<Message> known(message.New());
    known->CopyFrom(message);
    known->DiscardUnknownFields();
    std::string text;
    // A timestamp outside the calendar has no JSON form, and a diagnostic should still show something.
    return google::protobuf::util::MessageToJsonString(*known, &text).ok() ? text : known->ShortDebugString();
}

std::int32_t CalculateSize(const Message& message) {
    return static_cast<std::int32_t>(message.ByteSizeLong());
}

void WriteTo(const Message& message, std::string& output) {
    if (!message.AppendToString(&output)) throw std::length_error(message.GetTypeName() + " is too large to write");
}

void MergeFrom(Message& message, std::string_view input) {
    if (!message.MergeFromString(std::string(input))) throw InvalidProtocolBuffer("Malformed " + message.GetTypeName());
}

}  // namespace saltpaw::Integration
