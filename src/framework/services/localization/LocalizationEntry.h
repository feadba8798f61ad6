#pragma once

#include "engine/scene/assets/AssetReference.h"
#include "engine/scene/assets/TextAsset.h"
#include "engine/ui/text/Font.h"
#include "framework/services/localization/LocalizedString.h"

namespace Tolvex::Services {

/// Names one language. It is small, so that all can be listed without loading their texts.
struct LocalizationEntry : Asset {
    bool editorOnly = false;
    LocalizedString languageName{"language-en_gb", "English"};
    std::string code = "en-gb";

    static void Describe(TypeBuilder<LocalizationEntry>& type);
};

/// The bulk of one language, loaded when it is switched to.
struct LocalizationEntryData : Asset {
    bool editorOnly = false;
    Ref<LocalizationEntry> language;
    Ref<TextAsset> file;

    /// For a language whose letters the usual fonts lack, and for the test language, which stands in for one.
    Ref<Font> replacementFont;

    const std::string& Code() const { return language->code; }

    static void Describe(TypeBuilder<LocalizationEntryData>& type);
};

/// A language and where its texts are.
struct EntryRef {
    Ref<LocalizationEntry> entry;
    AssetReference<LocalizationEntryData> assetRef;

    static void Describe(TypeBuilder<EntryRef>& type);
};

/// Texts that are meant for the table but that nothing shows yet.
struct ToBeAddedLocalizedStrings : Asset {
    std::vector<LocalizedString> strings;

    static void Describe(TypeBuilder<ToBeAddedLocalizedStrings>& type);
};

/// The characters of tables that are exchanged with translators. The game's own are set on its module.
struct LocalizationConfig {
    static constexpr char Delimiter = ',';
    static constexpr char Quote = '|';
};

} // namespace Tolvex::Services
