#pragma once

#include "engine/base/Color.h"
#include "engine/base/Routine.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Light.h"
#include "engine/graphics/Renderer.h"
#include "engine/graphics/Texture.h"
#include "framework/services/localization/LocalizedString.h" // Reads a Stringable from data.
#include "game/actors/avatars/AvatarSelection.h"
#include "game/contracts/avatars/IPlayerAvatarSelection.h"
#include "game/contracts/gallery/IPosterGenerator.h"
#include "game/contracts/painting/IPaintMaterialFactory.h"
#include "game/core/injection/Inject.h"
#include "game/core/injection/InjectBehaviour.h"
#include "game/painting/materials/PaintMaterialConfig.h"

#include <deque>
#include <unordered_map>

// Posters of the player and their work: a small set, kept out of sight, is photographed into textures that the
// posters in the town wear.

namespace Marovane::Galleries {

/// One look of a poster.
class PosterVariant final : public Asset {
public:
    Ref<PosterStyle> style;
    Color color = Color::white; ///< Of the backdrop.
    Stringable tagLine;         ///< For the poster's own text; the photograph does not show it.

    static void Describe(TypeBuilder<PosterVariant>& type);

    /// 0 without a style.
    PosterStyleId Id() const;
};

/// The set that a poster is photographed in. Both kinds of generator share it.
struct PosterStudio {
    Handle<Camera> cam; ///< Kept disabled, and rendered by hand.
    Handle<Renderer> highlightColor;
    Handle<GameObject> defaultModel;
    Handle<GameObject> halvoModel;
    Ref<Actors::AvatarSelection> halvoAvatar; ///< The avatar that halvoModel stands for.

    static void Describe(TypeBuilder<PosterStudio>& type);

    bool IsGuestSelected(AvatarSelectionId current) const;

    /// Shows the model of the avatar, when all three are set.
    void ShowModelFor(AvatarSelectionId current) const;

    void SetBackdrop(const Color& color) const;

    /// Photographs whatever the camera sees into the texture.
    void Photograph(std::shared_ptr<RenderTexture> texture) const;
};

/// Renders each poster style once, on request, and shares its material among the posters that show it. At most
/// one style is rendered a frame, so that many posters, or a change of avatar, spread their cost.
class MonoPosterGenerator final : public InjectBehaviour, public IPosterGenerator {
public:
    std::vector<Ref<PosterVariant>> posterVariants;
    Ref<Painting::RenderTextureConfig> outputTextureFormat;
    PosterStudio studio;
    std::vector<Handle<Light>> lights; ///< Off, except while a photograph is taken.
    Ref<Material> sourceMaterial;      ///< Copied for each style, with the photograph as its "_BaseMap".

    static void Describe(TypeBuilder<MonoPosterGenerator>& type);

    WaitablePtr<PosterMaterial> Request(PosterStyleId style) override;
    void Release(PosterStyleId style) override;

private:
    struct Loaded {
        std::shared_ptr<Waitable<PosterMaterial>> waitable;
        std::shared_ptr<Material> material;
        std::shared_ptr<RenderTexture> texture;
        int count = 0;
    };

    struct Pending {
        PosterStyleId style;
        std::shared_ptr<Waitable<PosterMaterial>> waitable;
    };

    void DefineInject(IInjectionDefiner& definer) override;
    void OnCreate() override;
    void OnUpdate() override;
    void OnDestroy() override;

    /// Answers whether it rendered one.
    bool RenderFirstPending();
    void RenderNextRefresh();
    void RenderToTarget(const PosterVariant& variant, std::shared_ptr<RenderTexture> texture);
    void SetLights(bool isOn) const;
    void SetSetActive(bool isActive) const;
    const PosterVariant* FindVariant(PosterStyleId style) const;

    InjectReference<IPlayerAvatarSelection> avatarSelection;
    AvatarSelectionId currentAvatar;
    std::unordered_map<PosterStyleId, Loaded> loaded;
    std::deque<Pending> pending;
    std::deque<PosterStyleId> pendingRefresh;
};

/// Wears the material of its style on the renderer of its own object.
class PosterTarget final : public Component {
public:
    Ref<PosterStyle> style;

    static void Describe(TypeBuilder<PosterTarget>& type);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    /// Waits for as long as the render takes, which may be many frames behind other posters.
    Routine WearWhenDone(WaitablePtr<PosterMaterial> waitable);
    void Wear(IWaitable<PosterMaterial>& waitable);

    InjectReference<IPosterGenerator> posterGenerator;
    Handle<Renderer> renderer;
    RoutineHandle waiting;
};

/// The renderers that show one variant of a PosterGeneration.
class PosterGroup final : public Component {
public:
    std::vector<Handle<Renderer>> posters;

    static void Describe(TypeBuilder<PosterGroup>& type) { type.Field("posters", &PosterGroup::posters); }
};

/// Photographs a fixed list of variants a little after it is enabled, and again when the player changes
/// between the standard and the guest avatar, and dresses each variant's group in its own photograph.
class PosterGeneration final : public Component {
public:
    std::vector<Ref<PosterVariant>> posterVariants;
    std::vector<Handle<PosterGroup>> posterVariantGroup; ///< By the index of the variant.
    PosterStudio studio;
    Ref<Material> targetMaterial; ///< Copied for each variant, with its photograph as "_BaseMap".
    TextureSettings descriptor{.width = 512, .height = 512, .isSRGB = true, .depthBufferBits = 24};
    float firstDelay = 2.0f; ///< Real seconds from being enabled to the first photographs.

    static void Describe(TypeBuilder<PosterGeneration>& type);

    bool IsLoading() const { return isLoading; }

private:
    void OnCreate() override;
    void OnEnable() override { doTheThing = true; }
    void OnLateUpdate() override;

    Routine Render(float delay);
    void RenderAll();

    InjectReference<IPlayerAvatarSelection> avatarSelection;
    bool postersLoadedForHalvo = false;
    bool isLoading = false;
    bool doTheThing = false;
    RoutineHandle rendering;

    // What the last run made, freed by the next.
    std::vector<std::shared_ptr<RenderTexture>> textures;
    std::vector<std::shared_ptr<Material>> materials;
};

} // namespace Marovane::Galleries
