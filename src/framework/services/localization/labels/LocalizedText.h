#pragma once

#include "framework/services/localization/LocalizerService.h"
#include "framework/services/localization/labels/FontMaterialMap.h"

namespace Engine {
class Label;
}

namespace Tolvex::Services {

/// Keeps the Label of its object in the active language, with its font and the material for that font.
/// Where the active language lacks the id, the label shows its base value: in data, a label leaves its words to
/// the table of the language that the game came up in. Where that lacks it too, the label keeps the text it
/// has. Beside a ReplaceableText, the text becomes that one's pattern.
class LocalizedText final : public Component, public ILanguageChangedReceiver, public ILocalizedString {
public:
    std::string Value() const override;

    const std::string& Id() const override { return id; }

    /// Shows the new text at once.
    void SetId(std::string value) override;

    const std::string& SortKey() const override { return sortKey.empty() ? id : sortKey; }
    void SetSortKey(std::string value) override { sortKey = std::move(value); }

    /// The label's present text.
    std::string NonLocalizedValue() const override;
    void SetNonLocalizedValue(std::string value) override;

    const std::string& Description() const override { return notes; }
    void SetDescription(std::string value) override { notes = std::move(value); }

    void OnLanguageChanged() override { UpdateText(); }

    void Read(const DataNode& node, DataReader& reader) override;
    static void Describe(TypeBuilder<LocalizedText>& type);

private:
    enum class Sizing { Fixed = -1, Unknown = 0, Fitted = 1 };

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    Label& GetLabel() const;
    void RememberLabel();
    void UpdateText();
    void UpdateFont(Label& label) const;

    Ref<FontMaterialMap> fontMaterialMap;
    std::string id;
    std::string sortKey;
    std::string notes;
    bool allowNullId = false;                   ///< For a label whose id is set by code.
    bool overrideTextSizing = false;            ///< Never refits, even when the label is auto-sized.
    float customScalingForDifferingFont = 1.0f; ///< Of the fitted size, while a replacement font is in use.

    // How the label was authored. They are described so that a copy of a live label knows it too.
    Ref<Font> srcFont;
    Sizing isAutoSized = Sizing::Unknown;
};

} // namespace Tolvex::Services
