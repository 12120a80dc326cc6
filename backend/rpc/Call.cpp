#include "backend/rpc/Call.h"

namespace saltpaw::rpc {

RpcException::RpcException(Status failure)
    : std::runtime_error("The call failed with status " + std::to_string(static_cast<int>(failure.code)) + ". " +
                         failure.detail),
      status(std::move(failure)) {}

std::string FullName(const Method& method) {
    return "/" + method.service()->full_name() + "/" + method.name();
}

std::shared_ptr<Message> NewMessage(const google::protobuf::Descriptor& type) {
    return std::shared_ptr<Message>(google::protobuf::MessageFactory::generated_factory()->GetPrototype(&type)->New());
}

}  // namespace saltpaw::rpc
