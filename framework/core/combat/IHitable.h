#pragma once

namespace saltpaw {

class IAttacker;
class Transform;
struct AttackInfo;

/// Something that takes hits. A component on the object of its collider implements it, where the target queries find
/// it.
class IHitable {
public:
    virtual Transform& GetTransform() const = 0;
    virtual int CurrentHp() const = 0;
    virtual int MaxHp() const = 0;
    virtual float FxScale() const = 0;
    /// Who dealt the last hit that was taken; may be null.
    virtual IAttacker* LatestAttacker() const = 0;

    /// Whether it can be a target now.
    virtual bool IsHitable() const = 0;
    virtual void TakeHit(const AttackInfo& attackInfo) = 0;
    virtual void SoftDie() = 0;
    virtual void ForceDie() = 0;

protected:
    virtual ~IHitable() = default;
};

}  // namespace saltpaw
