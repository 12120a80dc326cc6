/*
 * Wires up small graphs that turn a base value and its bonuses into one number, read at the root.
 * Initialize stores the base and builds the sum before it calls _Initialize, because that step
 * joins both to the root. Bonuses are added later as children of the sum node, and reach the root
 * through the nodes' own updates.
 */
#pragma once

#include "framework/core/status/StatusNode.h"

namespace saltpaw::Status {

/// base × (1 + the bonuses added to `SumNode`) × `MultValueNode`.
class StatusTree {
public:
    virtual ~StatusTree() = default;

    void Initialize(std::string rootNodeName, StatusNode::Ptr baseNode) {
        _baseValueNode = std::move(baseNode);
        // This child is the 1 of the formula: bonuses 0.2 and 0.3 make the sum 1.5.
        _sumNode = StatusNode::NewSumTypeNode("SumNode", StatusNode::NewValueTypeNode("default", 1));
        _Initialize(std::move(rootNodeName));
    }

    const StatusNode::Ptr& RootNode() const { return _rootNode; }
    const StatusNode::Ptr& BaseValueNode() const { return _baseValueNode; }
    const StatusNode::Ptr& SumNode() const { return _sumNode; }
    const StatusNode::Ptr& MultValueNode() const { return _multValueNode; }

protected:
    virtual void _Initialize(std::string rootNodeName) {
        _multValueNode = StatusNode::NewValueTypeNode("MultValueNode", 1);
        // Base 100, sum 1.5 and multiplier 2 give 300. The base must not be null, since the root
        // links itself to it.
        _rootNode = StatusNode::NewMultTypeNode(std::move(rootNodeName), {_baseValueNode, _sumNode, _multValueNode});
    }

    StatusNode::Ptr _rootNode;
    StatusNode::Ptr _baseValueNode;
    StatusNode::Ptr _sumNode;
    StatusNode::Ptr _multValueNode;
};

/// base / (1 + the bonuses added to `SumNode`). It has no `MultValueNode`.
class StatusDivideCalculator final : public StatusTree {
public:
    const StatusNode::Ptr& DivideNode() const { return _divideNode; }

private:
    void _Initialize(std::string rootNodeName) override {
        // Base 10 and a bonus of 0.25 give 10 * (1 / 1.25) = 8.
        _divideNode = StatusNode::NewDividepeNode("DivideNode", _sumNode);
        _rootNode = StatusNode::NewMultTypeNode(std::move(rootNodeName), std::vector{_baseValueNode, _divideNode});
    }

    StatusNode::Ptr _divideNode;
};

}  // namespace saltpaw::Status
