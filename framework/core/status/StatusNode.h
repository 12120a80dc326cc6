#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"

namespace saltpaw::Status {

enum class StatusNodeType { Value, Sum, Multiply, Divide };

/// One node of a stat's expression graph: a number, or the sum, product or reciprocal product of its children.
/// Changing a leaf recomputes everything above it at once, so reading is a field read. The graph must stay acyclic.
class StatusNode : public Tracked {
public:
    using Ptr = std::shared_ptr<StatusNode>;

    static Ptr NewValueTypeNode(std::string name, float value);

    /// Given no children, each of these gets one named "default" that leaves its result neutral.
    static Ptr NewSumTypeNode(std::string name, std::vector<Ptr> children = {});
    static Ptr NewMultTypeNode(std::string name, std::vector<Ptr> children = {});
    static Ptr NewDividepeNode(std::string name, std::vector<Ptr> children = {});
    static Ptr NewSumTypeNode(std::string name, Ptr child);
    static Ptr NewMultTypeNode(std::string name, Ptr child);
    static Ptr NewDividepeNode(std::string name, Ptr child);

    StatusNode(std::string name, StatusNodeType type, float value);
    StatusNode(std::string name, StatusNodeType type, Ptr child);
    StatusNode(std::string name, StatusNodeType type, std::vector<Ptr> children);

    const std::string& Name() const { return _name; }
    void UpdateName(std::string name) { _name = std::move(name); }
    StatusNodeType Type() const { return _type; }

    float Value() const { return _value; }
    /// Stores the number and propagates it. An operator node only recomputes.
    void SetValue(float value);
    /// Stores the number and tells nobody.
    void ForceSetValue(float value) { _value = value; }
    /// Recomputes this node and all above it. The topmost listeners hear first.
    void UpdateValue();

    /// Ignores itself, a child that it has, and one of its own heads.
    void AddChild(Ptr node);
    /// The value stays as it is until the next update.
    void RemoveChild(const Ptr& node);
    bool TryRemove(const Ptr& node);
    /// Attaches a parent.
    void UpdateHead(StatusNode& headNode);

    void AddModifiedEvent(Handler<> action) { _onModified += std::move(action); }
    void RemoveModifiedEvent(const Handler<>& action) { _onModified -= action; }
    void ClearModifiedEvent() { _onModified.Clear(); }

protected:
    /// Recomputes the value from the children.
    virtual void SetValue();

private:
    bool HasHead(const StatusNode* node) const;

    std::string _name;
    StatusNodeType _type;
    float _value = 0;
    Event<> _onModified;
    std::vector<Ref<StatusNode>> _heads;
    std::vector<Ptr> _children;
};

}  // namespace saltpaw::Status
