/*
 * Gives a spot of the scene a position, an id and tags behind a small interface, answered by a
 * component from its transform and its own fields.
 */
#pragma once

#include "engine/scene/GameObject.h"
#include "game/core/IReferable.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace Marovane {

class IInterestPoint : public virtual IReferable {
public:
    virtual Vec3 Position() const = 0;
    virtual const std::string& Id() const = 0;

    /// An exact, case-sensitive match.
    virtual bool HasTag(std::string_view tag) const = 0;
};

/// Marks a named and tagged spot of a scene.
class InterestPoint final : public Component, public IInterestPoint {
public:
    std::string id;
    std::vector<std::string> tags;

    static void Describe(TypeBuilder<InterestPoint>& type) {
        type.Field("id", &InterestPoint::id);
        type.Field("tags", &InterestPoint::tags);
    }

    Vec3 Position() const override { return GetTransform().Position(); }
    const std::string& Id() const override { return id; }
    // Compares the text with the tags one by one until one is equal; a point without tags answers
    // false.
    bool HasTag(std::string_view tag) const override { return std::ranges::find(tags, tag) != tags.end(); }
};

} // namespace Marovane
