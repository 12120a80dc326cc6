#pragma once

namespace saltpaw {

class Transform;

/// Something that deals hits. A component implements it, so a `Ref` can hold it.
class IAttacker {
public:
    virtual Transform& GetTransform() const = 0;

protected:
    virtual ~IAttacker() = default;
};

}  // namespace saltpaw
