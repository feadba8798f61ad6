#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/assets/Asset.h"
#include "engine/scene/data/TypeInfo.h"

#include <string>
#include <string_view>
#include <vector>

namespace Marovane {

/// Annotates a field whose asset is written inside the asset that holds it, for the tools that edit data.
/// A subclass narrows what may be put there.
class SubAssetAttribute {
public:
    /// A chain of checks on a candidate. Once one has failed, the later ones do not see it.
    template<class T>
    class Requirements {
    public:
        explicit Requirements(const T* target) : target(target) {}

        template<class U>
        Requirements<U> As() const {
            return Requirements<U>(dynamic_cast<const U*>(target));
        }

        Requirements Require(auto predicate) const {
            return Requirements(target && predicate(*target) ? target : nullptr);
        }
        bool Finish() const { return target != nullptr; }

    private:
        const T* target;
    };

    static constexpr std::string_view NameScheme_PropertyPath = "%propertyPath%";
    static constexpr std::string_view NameScheme_ParentObjectName = "%parentObjectName%";
    static constexpr std::string_view NameScheme_RootObjectName = "%rootObjectName%";
    static constexpr std::string_view NameScheme_ArrayIndex = "%arrayIndex%";
    static constexpr std::string_view NameScheme_ScriptName = "%scriptName%";
    static constexpr std::string_view NameScheme_AbstractArray =
        "%parentObjectName%_%arrayIndex% (%scriptName%)";

    bool isFoldoutable = true;
    bool includeScript = true;
    bool allowRename = false;
    bool strictNameSchemeAsTitle = false;
    std::string nameScheme{NameScheme_PropertyPath};

    virtual ~SubAssetAttribute() = default;

    bool Filter(const Object* target) const {
        const Requirements<Asset> asset = Requirements<Object>(target).As<Asset>();
        return asset.Finish() && FilterAsset(asset);
    }

    /// Whether the type can be offered as a new sub-asset.
    virtual bool FilterCandidate(const TypeInfo& type) const {
        return type.DerivesFrom<Asset>() && type.construct;
    }
    virtual bool IsValidTarget(const TypeInfo& type) const { return !type.DerivesFrom<Component>(); }

    virtual std::string CalculateAssetName(const Asset& /*rootObject*/, TypeId /*holdingType*/,
                                           TypeId /*inspectedType*/, std::string propertyPath) const {
        return propertyPath;
    }

protected:
    virtual bool FilterAsset(Requirements<Asset> /*requirements*/) const { return true; }
};

/// The name under which a type is offered as a sub-asset.
struct SubAssetOptionNameAttribute {
    std::string name;
};

/// What the tools that edit data call as an element of a list of sub-assets is removed, or the list cleared,
/// so that the sub-asset goes with it. The game's data never changes while it runs, so here they do nothing.
namespace SubAssetUtil {

inline void ListRemoveOperation(Asset& /*asset*/, std::string_view /*fieldName*/, int /*index*/) {}

template<class Element>
void ListRemoveOperation(std::vector<Element>& /*list*/, int /*index*/) {}

template<class Element>
void ListClearOperation(std::vector<Element>& /*list*/) {}

} // namespace SubAssetUtil

} // namespace Marovane
