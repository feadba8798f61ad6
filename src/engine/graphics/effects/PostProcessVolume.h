#pragma once

#include "engine/base/Color.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/assets/Asset.h"

namespace Engine {

/// Settings that volumes blend. A kind of effect is a copyable subclass whose defaults change nothing, with
/// a method `void BlendTowards(const T& other, float weight)`.
class VolumeEffect : public Asset {};

class VolumeProfile : public Asset {
public:
    std::vector<Ref<VolumeEffect>> effects;

    static void Describe(TypeBuilder<VolumeProfile>& type);
};

/// Applies a profile, by its weight, to every camera that uses post-processing.
class PostProcessVolume : public Component {
public:
    Ref<VolumeProfile> profile;
    float weight = 1;
    float priority = 0; ///< A higher one is blended in later, and so wins.

    static void Describe(TypeBuilder<PostProcessVolume>& type);

    /// The effect as this volume applies it; none when the profile has no such effect.
    template<class T>
    const T* Find() const {
        const T* own = FindIn<T>(ownEffects);
        return own || !profile ? own : FindIn<T>(profile->effects);
    }

    /// This volume's own copy of the effect, made on the first call; none when the profile has no such
    /// effect.
    template<class T>
    T* Edit() {
        if (const T* shared = Find<T>(); shared && !FindIn<T>(ownEffects))
            ownEffects.push_back(std::make_shared<T>(*shared));
        return FindIn<T>(ownEffects);
    }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    template<class T, class Effect>
    static auto* FindIn(const std::vector<std::shared_ptr<Effect>>& effects) {
        using Found = std::conditional_t<std::is_const_v<Effect>, const T, T>;
        for (const auto& effect : effects) {
            if (auto* found = dynamic_cast<Found*>(effect.get()))
                return found;
        }
        return static_cast<Found*>(nullptr);
    }

    std::vector<std::shared_ptr<VolumeEffect>> ownEffects;
};

/// The volumes that act on a camera, in the order in which they blend.
class VolumeStack {
public:
    /// Takes the volumes that are enabled now.
    void Gather();
    void Clear() { volumes.clear(); }

    /// The effect's defaults, with every volume that has it blended in.
    template<class T>
    T Get() const {
        T blended;
        for (const PostProcessVolume* volume : volumes) {
            if (const T* effect = volume->Find<T>())
                blended.BlendTowards(*effect, Clamp01(volume->weight));
        }
        return blended;
    }

private:
    std::vector<const PostProcessVolume*> volumes;
};

} // namespace Engine
