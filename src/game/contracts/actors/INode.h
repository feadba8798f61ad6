#pragma once

#include "game/core/IReferable.h"
#include "game/core/Identifier.h"

namespace Engine {
class Template;
class Transform;
} // namespace Engine

namespace Marovane {

/// A named place on a body: a hand, a hat slot.
struct NodeId : Identifier<NodeId> {
    using Identifier::Identifier;
};

/// A signal broadcast through the nodes of a body.
struct NodeTrigger : Identifier<NodeTrigger> {
    using Identifier::Identifier;
};

/// A handle into an actor's tree of scene objects, which spares searching it by name.
class INode : public virtual IReferable {
public:
    /// The direct child of that id. Without one it answers this node or a void one, so calls can chain.
    virtual INode& GetNode(NodeId id) = 0;

    virtual void SpawnAttached(const Template& objectTemplate) = 0;
    virtual void Attach(Transform& transform) = 0;
    virtual void BroadcastTrigger(NodeTrigger trigger) = 0;
};

} // namespace Marovane
