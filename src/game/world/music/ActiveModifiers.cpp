/*
 * Keeps weak pointers to the holds it hands out, so the caller's pointer decides how long a hold
 * lives. New holds go to the back of one list. Lookups walk it from the back, past the dead ones.
 */
#include "game/world/music/ActiveModifiers.h"

namespace Marovane::World {

struct ActiveModifiers::Hold final : IModifier {
    explicit Hold(JukeboxModifierId id) : id(id) {}

    float Value() const override { return value; }
    void SetValue(float newValue) override { value = newValue; }
    void Release() override { isHeld = false; }

    JukeboxModifierId id;
    float value = 0.0f;
    bool isHeld = true;
};

std::shared_ptr<IModifier> ActiveModifiers::ApplyModifier(JukeboxModifierId modifier) {
    // Dead holds are swept only here, so ValueOf has to pass over them itself.
    std::erase_if(holds,
                  [](const std::weak_ptr<Hold>& hold) { return hold.expired() || !hold.lock()->isHeld; });
    if (std::ranges::count(everApplied, modifier) == 0)
        everApplied.push_back(modifier);

    const auto hold = std::make_shared<Hold>(modifier);
    holds.push_back(hold);
    return hold;
}

std::optional<float> ActiveModifiers::ValueOf(JukeboxModifierId modifier) const {
    // With holds on one modifier at 0.2 and then 0.8 this finds 0.8, and 0.2 again once the newer
    // is released.
    for (auto entry = holds.rbegin(); entry != holds.rend(); ++entry) {
        const auto hold = entry->lock();
        if (hold && hold->isHeld && hold->id == modifier)
            return hold->value;
    }
    return std::nullopt;
}

std::string ActiveModifiers::ToString() const {
    std::vector<std::string> entries;
    for (const JukeboxModifierId modifier : everApplied) {
        const auto value = ValueOf(modifier);
        entries.push_back(value ? fmt::format("{}:{:.2f}", modifier.ToString(), *value)
                                : modifier.ToString());
    }
    return fmt::format("{}", fmt::join(entries, ", "));
}

} // namespace Marovane::World
