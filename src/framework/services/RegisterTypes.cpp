#include "framework/services/RegisterTypes.h"

#include "framework/services/ServiceMonitor.h"
#include "framework/services/cache/AddressableCacheKey.h"
#include "framework/services/localization/LocalizationModules.h"
#include "framework/services/localization/labels/ChangeableLocalizedText.h"
#include "framework/services/localization/labels/FontMaterialMap.h"
#include "framework/services/localization/labels/LocalizedFont.h"
#include "framework/services/localization/labels/LocalizedText.h"
#include "framework/services/localization/labels/TextLinkClick.h"
#include "framework/services/startup/PathDefinition.h"
#include "framework/services/startup/PlatformServiceModule.h"
#include "framework/services/startup/PreloadAssetsPostProcessAction.h"
#include "framework/services/startup/ServiceBuilder.h"

namespace Tolvex::Services {

void RegisterTypes(TypeRegistry& registry) {
    registry.Add<PlatformServiceModule>();
    registry.Add<PreloadAssetsPostProcessAction>();
    registry.Add<ServiceBuilder>();
    registry.Add<ServiceBuilderBuildTarget>();
    registry.Add<ServiceBuilderStandalone>();
    registry.Add<ServiceBuilderSteam>();
    registry.Add<ServiceMonitor>();

    registry.Add<PathDefinition>();
    registry.Add<PathResolverRooted>();
    registry.Add<StandalonePathResolver>();

    registry.Add<DefaultLocalizationModule>();
    registry.Add<LocalizationEntry>();
    registry.Add<LocalizationEntryData>();
    registry.Add<ServiceBuilderLocalization>();
    registry.Add<TestingLocalizationModule>();
    registry.Add<ToBeAddedLocalizedStrings>();

    registry.Add<ChangeableLocalizedText>();
    registry.Add<FontMaterialMap>();
    registry.Add<LanguageDropdown>();
    registry.Add<LocalizedFont>();
    registry.Add<LocalizedText>();
    registry.Add<TextLinkClick>();

    registry.Add<CachableAsset>();
}

} // namespace Tolvex::Services
