#pragma once

#include "engine/base/Event.h"
#include "engine/scene/GameObject.h"
#include "game/contracts/actors/INode.h"
#include "game/core/IdentityAsset.h"

#include <unordered_map>

namespace Marovane::Actors {

class NodeUniqueId : public IdentityAsset<NodeId> {};
class UniqueTrigger : public IdentityAsset<NodeTrigger> {};

class INodeParent : public virtual IReferable {
public:
    /// Throws std::logic_error when the id is taken.
    virtual void AddChildNode(NodeId id, INode& node) = 0;
    virtual void RemoveChildNode(NodeId id) = 0;
};

class ITriggerBroadcaster : public virtual IReferable {
public:
    using OnTrigger = Delegate<void()>;

    virtual void AddTriggerListener(NodeTrigger trigger, OnTrigger onTrigger) = 0;
    virtual void RemoveTriggerListener(NodeTrigger trigger, const OnTrigger& onTrigger) = 0;
};

/// What a node answers for an id that none of its children has.
enum class GetNodeMode { ReturnVoid, ReturnSelf };

/// A named place on a body. While enabled it is a child of the nearest node above it, but never of one on an
/// object at the top of the scene: that is why actors stand below a common parent.
class TransformNode final : public Component, public INode, public ITriggerBroadcaster, public INodeParent {
public:
    Ref<NodeUniqueId> uniqueId;
    GetNodeMode getNodeMode = GetNodeMode::ReturnVoid;

    static void Describe(TypeBuilder<TransformNode>& type);

    INode& GetNode(NodeId id) override;
    void SpawnAttached(const Template& objectTemplate) override;

    /// Keeps the object's local placement.
    void Attach(Transform& transform) override { transform.Owner().SetParent(&Owner(), Keep::Local); }

    /// A handler's exception is logged, and the handlers after it miss this broadcast.
    void BroadcastTrigger(NodeTrigger trigger) override;
    void AddTriggerListener(NodeTrigger trigger, OnTrigger onTrigger) override;
    void RemoveTriggerListener(NodeTrigger trigger, const OnTrigger& onTrigger) override;

    void AddChildNode(NodeId id, INode& node) override;
    void RemoveChildNode(NodeId id) override { children.erase(id); }

private:
    void OnEnable() override;
    void OnDisable() override;
    INodeParent* FindParentNode() const;

    std::unordered_map<NodeId, Handle<INode>> children;
    std::unordered_map<NodeTrigger, Event<>> listeners;
    Handle<INodeParent> parent;
};

/// The node of a body that has none. What is attached to it is destroyed.
class VoidNode final : public INode {
public:
    static INode& Constant();

    INode& GetNode(NodeId) override { return *this; }
    void SpawnAttached(const Template&) override {}
    void Attach(Transform& transform) override { transform.Owner().Destroy(); }
    void BroadcastTrigger(NodeTrigger) override {}
};

/// The base of components that answer the triggers of the nearest node, while they are enabled.
class TriggerListener : public Component {
protected:
    virtual void AddListeners(ITriggerBroadcaster& broadcaster) = 0;
    virtual void RemoveListeners(ITriggerBroadcaster& broadcaster) = 0;

    void OnEnable() override;
    void OnDisable() override;

private:
    Handle<ITriggerBroadcaster> broadcaster;
};

} // namespace Marovane::Actors
