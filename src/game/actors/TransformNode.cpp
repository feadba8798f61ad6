/*
 * Links the named places of a body into a tree and carries triggers to their listeners. A node
 * enters itself in the nearest parent node when enabled and leaves it when disabled, so lookups by
 * id see enabled nodes. Trigger listeners find a broadcaster above them and keep their
 * subscriptions for as long as they are enabled.
 */
#include "game/actors/TransformNode.h"

#include "engine/base/Global.h"
#include "engine/base/Log.h"
#include "engine/scene/Template.h"

namespace Marovane::Actors {

void TransformNode::Describe(TypeBuilder<TransformNode>& type) {
    type.Field("uniqueId", &TransformNode::uniqueId);
    type.Field("getNodeMode", &TransformNode::getNodeMode);
}

INode& TransformNode::GetNode(NodeId id) {
    const auto found = children.find(id);
    // Looks at direct children alone; a deeper node is reached by asking the child in turn. A
    // child whose handle has gone null counts as absent.
    if (found != children.end() && found->second)
        return *found->second;
    return getNodeMode == GetNodeMode::ReturnSelf ? *this : VoidNode::Constant();
}

void TransformNode::SpawnAttached(const Template& objectTemplate) {
    objectTemplate.Instantiate({.parent = &Owner()});
}

void TransformNode::BroadcastTrigger(NodeTrigger trigger) {
    if (const auto found = listeners.find(trigger); found != listeners.end())
        Log::Guard([&] { found->second.Raise(); });
}

void TransformNode::AddTriggerListener(NodeTrigger trigger, OnTrigger onTrigger) {
    listeners[trigger].Add(std::move(onTrigger));
}

void TransformNode::RemoveTriggerListener(NodeTrigger trigger, const OnTrigger& onTrigger) {
    // Uses find, where adding uses the index operator, so that removing from an unknown trigger
    // creates no empty entry.
    if (const auto found = listeners.find(trigger); found != listeners.end())
        found->second.Remove(onTrigger);
}

void TransformNode::AddChildNode(NodeId id, INode& node) {
    if (!children.emplace(id, &node).second)
        throw std::logic_error(fmt::format("Two nodes below {} have the id {}", Owner().FullPath(), id));
}

void TransformNode::OnEnable() {
    // A node without an id joins no parent, but can still broadcast and have children.
    INodeParent* found = uniqueId ? FindParentNode() : nullptr;
    if (!found)
        return;

    // In this order, a node that was refused will not remove the one that holds its id.
    found->AddChildNode(uniqueId->Id(), *this);
    parent = found;
}

void TransformNode::OnDisable() {
    // Does nothing for a node that never joined or whose parent is destroyed. The field is cleared
    // first, so a second call finds nothing to leave.
    if (const Handle<INodeParent> left = std::exchange(parent, nullptr))
        left->RemoveChildNode(uniqueId->Id());
}

INodeParent* TransformNode::FindParentNode() const {
    // The second condition stops before the topmost object. For a node on Hand in
    // Root/Body/Arm/Hand, Arm and then Body are asked, but Root is not.
    for (const GameObject* above = Owner().Parent(); above && above->Parent(); above = above->Parent()) {
        if (auto* found = above->GetComponent<INodeParent>())
            return found;
    }
    return nullptr;
}

INode& VoidNode::Constant() {
    return Global<VoidNode>();
}

void TriggerListener::OnEnable() {
    // The broadcaster is kept across disabling, so a listener moved to another body stays with its
    // first one until that is destroyed.
    if (!broadcaster)
        broadcaster = Owner().GetComponentInParent<ITriggerBroadcaster>();

    if (broadcaster)
        AddListeners(*broadcaster);
    else
        Log::Warning("Trigger Listener has no Broadcaster");
}

void TriggerListener::OnDisable() {
    // Uses the broadcaster that OnEnable subscribed to, not a new search, so the listeners are
    // taken off where they were added.
    if (broadcaster)
        RemoveListeners(*broadcaster);
}

} // namespace Marovane::Actors
