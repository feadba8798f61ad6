#pragma once

#include "engine/graphics/SpriteRenderer.h"
#include "engine/ui/drawing/Image.h"
#include "framework/services/localization/Localizer.h"

namespace Marovane::UI {

/// Picks a logo at the start, by the active language. The languages are given by their codes.
template<class Logo>
class LocalizedLogo : public Component {
public:
    static void Describe(TypeBuilder<LocalizedLogo>& type) {
        type.Field("logoDefault", &LocalizedLogo::logoDefault).Required();
        type.Field("logoJP", &LocalizedLogo::logoJP);
        type.Field("logoKR", &LocalizedLogo::logoKR);
        type.Field("logoSC", &LocalizedLogo::logoSC);
        type.Field("logoTC", &LocalizedLogo::logoTC);
        type.Field("japanese", &LocalizedLogo::japanese);
        type.Field("korean", &LocalizedLogo::korean);
        type.Field("chineseSimple", &LocalizedLogo::chineseSimple);
        type.Field("chineseTraditional", &LocalizedLogo::chineseTraditional);
    }

protected:
    /// The default, for any language that has no logo of its own.
    const Logo& Chosen() const {
        const std::pair<const std::string&, const Logo&> choices[] = {
            {japanese, logoJP}, {korean, logoKR}, {chineseSimple, logoSC}, {chineseTraditional, logoTC}};

        for (const auto& [code, logo] : choices) {
            if (logo && code == Localizer::ActiveLanguage().code)
                return logo;
        }
        return logoDefault;
    }

    Logo logoDefault;

private:
    Logo logoJP;
    Logo logoKR;
    Logo logoSC;
    Logo logoTC;

    std::string japanese;
    std::string korean;
    std::string chineseSimple;
    std::string chineseTraditional;
};

class SetMainMenuLocalizedLogo final : public LocalizedLogo<Handle<GameObject>> {
    void OnStart() override {
        logoDefault->SetActive(false);
        Chosen()->SetActive(true);
    }
};

/// For the sprite renderer of its object, or else its Image.
class SetSplashScreenLocalizedLogo final : public LocalizedLogo<Ref<Sprite>> {
    void OnStart() override {
        if (auto* renderer = Owner().GetComponent<SpriteRenderer>())
            renderer->sprite = Chosen();
        else
            Owner().RequireComponent<Image>().SetSprite(Chosen());
    }
};

} // namespace Marovane::UI
