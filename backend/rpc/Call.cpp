#include "backend/rpc/Call.h"

namespace saltpaw::rpc {

RpcException::RpcException(Status failure)
    : std::runtime_error("The call failed with status " + std::to_string(static_cast<int>(failure.code)) + ". " +
                         failure.detail),
      status(std::move(failure)) {}

std::string FullName(const Method& method) {
    return "/" + method.service()->full_name() + "/" + method.name();
}

const Method& FindMethod(const google::protobuf::ServiceDescriptor& service, std::string_view name,
                         const google::protobuf::Descriptor& request, const google::protobuf::Descriptor& response) {
    const Method* method = service.FindMethodByName(std::string(name));
    if (!method) throw std::logic_error(service.full_name() + " has no rpc " + std::string(name) + ".");
    if (method->input_type() != &request || method->output_type() != &response) {
        throw std::logic_error(FullName(*method) + " takes " + method->input_type()->full_name() + " and answers " +
                               method->output_type()->full_name() + ".");
    }
    return *method;
}

std::shared_ptr<Message> NewMessage(const google::protobuf::Descriptor& type) {
    return std::shared_ptr<Message>(google::protobuf::MessageFactory::generated_factory()->GetPrototype(&type)->New());
}

}  // namespace saltpaw::rpc
