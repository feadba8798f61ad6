/*
 * Holds the preferences as one JSON object in memory, read from the file when the store is made
 * and written back by Save or by the store's destructor. The free functions pass through to that
 * one global store and settle the types, while Set and Remove mark it as changed. Without that
 * mark, Save succeeds without touching the disk.
 */
#include "engine/os/Preferences.h"

#include "engine/base/Folders.h"
#include "engine/base/Global.h"
#include "engine/base/Log.h"
#include "engine/base/Text.h"

#include <nlohmann/json.hpp>

namespace Engine::Preferences {
namespace {

using Json = nlohmann::json;

class Store {
public:
    Store() {
        const auto text = Files().ReadText(path);
        if (text.IsNotFound())
            return;

        // Parsing without exceptions gives a discarded value for bad text, and a failed read gives
        // null. Neither is an object, so both go the way of a damaged file, as does valid JSON of
        // another shape, such as a list.
        const Json parsed = text ? Json::parse(*text, nullptr, false) : Json();
        if (parsed.is_object())
            values = parsed;
        else
            KeepAside();
    }

    ~Store() { Save(); }

    // The pointer leads into the store itself, so it must not be used after its key is removed.
    const Json* Find(std::string_view key) const {
        const auto found = values.find(key);
        return found == values.end() ? nullptr : &*found;
    }

    /// A value that is already held, of the same kind, changes nothing and so is not written again.
    void Set(std::string_view key, Json value) {
        // The kind is compared as well because JSON numbers are equal across kinds: a float 1.0
        // set over a held integer 1 would otherwise be dropped, and GetFloat would go on giving 0.
        const Json* held = Find(key);
        if (held && IsSameKind(*held, value) && *held == value)
            return;

        values[key] = std::move(value);
        hasChanged = true;
    }

    void Remove(std::string_view key) {
        if (values.erase(key) > 0)
            hasChanged = true;
    }

    bool Save() {
        if (!hasChanged)
            return true;

        // Text that is not valid UTF-8 gets replacement characters here; by default the dump would
        // throw.
        const std::string text = values.dump(2, ' ', false, Json::error_handler_t::replace);
        std::error_code error = Files().CreateFolders(path.parent_path());
        if (!error)
            error = Files().WriteAtomically(path, AsBytes(text));
        if (error)
            Log::Error("Could not write {}: {}", path.string(), error.message());

        // A failed write leaves the mark set, so the next Save tries again.
        hasChanged = static_cast<bool>(error);
        return !error;
    }

private:
    /// The file gives a whole number that is not negative back as unsigned; it still reads as an int.
    static bool IsSameKind(const Json& held, const Json& value) {
        return held.type() == value.type() || (held.is_number_integer() && value.is_number_integer());
    }

    // Moves the file out of the way, since the next Save writes to the same path and would replace
    // what might still be recovered by hand.
    void KeepAside() const {
        const Path aside = path.string() + ".damaged";
        if (const auto error = Files().Rename(path, aside))
            Log::Warning("{} cannot be read or moved: {}", path.string(), error.message());
        else
            Log::Warning("{} cannot be read, and was kept as {}.", path.string(), aside.filename().string());
    }

    Path path = Folders::PersistentData() / "Preferences.json";
    Json values = Json::object();
    bool hasChanged = false;
};

} // namespace

bool Has(std::string_view key) {
    return Global<Store>().Find(key) != nullptr;
}

int GetInt(std::string_view key, int fallback) {
    const Json* value = Global<Store>().Find(key);
    if (!value)
        return fallback;
    return value->is_number_integer() ? value->get<int>() : 0;
}

float GetFloat(std::string_view key, float fallback) {
    const Json* value = Global<Store>().Find(key);
    if (!value)
        return fallback;
    // A whole float is written with its point, as 1.0, and so comes back as a float. A bare 1,
    // whether from SetInt or typed into the file, reads as 0 here.
    return value->is_number_float() ? value->get<float>() : 0.0f;
}

std::string GetText(std::string_view key, std::string_view fallback) {
    const Json* value = Global<Store>().Find(key);
    if (!value)
        return std::string(fallback);
    return value->is_string() ? value->get<std::string>() : "";
}

void SetInt(std::string_view key, int value) {
    Global<Store>().Set(key, value);
}

void SetFloat(std::string_view key, float value) {
    Global<Store>().Set(key, value);
}

void SetText(std::string_view key, std::string_view value) {
    Global<Store>().Set(key, value);
}

void Remove(std::string_view key) {
    Global<Store>().Remove(key);
}

bool Save() {
    return Global<Store>().Save();
}

} // namespace Engine::Preferences
