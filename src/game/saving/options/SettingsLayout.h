#pragma once

#include "engine/graphics/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/data/TypeBuilder.h"
#include "framework/services/localization/LocalizedString.h"

// How options are grouped and named for a settings screen that is laid out from data.

namespace Marovane::Saving {

struct SettingsKey {
    std::string key;

    bool operator==(const SettingsKey&) const = default;
};

class SettingsKeyEntry final : public Asset {
public:
    std::string key;

    static void Describe(TypeBuilder<SettingsKeyEntry>& type) { type.Field("key", &SettingsKeyEntry::key); }
};

class SettingsCategory final : public Asset {
public:
    Ref<Sprite> sprite;
    LocalizedString title;
    std::vector<Ref<SettingsKeyEntry>> items;

    static void Describe(TypeBuilder<SettingsCategory>& type) {
        type.Field("sprite", &SettingsCategory::sprite);
        type.Field("title", &SettingsCategory::title);
        type.Field("items", &SettingsCategory::items);
    }
};

/// A control for one option, which starts by showing the saved value.
class SettingsManipulator : public Component {
public:
    virtual void SetParent(Transform& parent) = 0;
    virtual void Apply() = 0;
    virtual void Revert() = 0;
    virtual void RevertToDefault() = 0;

protected:
    void OnStart() override { Revert(); }
};

struct SettingsLayout {
    Ref<SettingsKeyEntry> item;
    Handle<SettingsManipulator> manipulator;
};

} // namespace Marovane::Saving

template<>
struct std::hash<Marovane::Saving::SettingsKey> {
    std::size_t operator()(const Marovane::Saving::SettingsKey& settingsKey) const {
        return std::hash<std::string>()(settingsKey.key);
    }
};
