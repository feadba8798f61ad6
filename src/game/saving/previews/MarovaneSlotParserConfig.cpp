/*
 * Turns the data set up for the slot preview into a working MarovaneSlotParser. Milestones
 * resolves the title entries into plain ids, states and names, both for Create and for the check
 * in OnLoaded. Create resolves the money's actor, inventory and item the same way, so the parser
 * holds ids and not the definitions.
 */
#include "game/saving/previews/MarovaneSlotParserConfig.h"

#include "engine/scene/data/TypeBuilder.h"

#include <set>

namespace Marovane::Saving {

void MilestoneNameSettings::Describe(TypeBuilder<MilestoneNameSettings>& type) {
    type.Field("quest", &MilestoneNameSettings::quest);
    type.Field("customState", &MilestoneNameSettings::customState);
    type.Field("state", &MilestoneNameSettings::state);
    type.Field("name", &MilestoneNameSettings::name);
}

void MilestoneNames::Describe(TypeBuilder<MilestoneNames>& type) {
    type.Field("defaultMilestoneAchievedState", &MilestoneNames::defaultMilestoneAchievedState);
    type.Field("names", &MilestoneNames::names);
}

void MilestoneNames::OnLoaded() {
    std::set<QuestId> named;
    for (const MilestoneName& milestone : Milestones()) {
        // The insert gives false for a quest that is already in the set. An entry without a quest
        // never gets here, since Milestones leaves it out, so several of those are allowed.
        if (!named.insert(milestone.quest).second)
            throw std::invalid_argument(fmt::format("quest {} has two milestones", milestone.quest));
    }
}

std::vector<MilestoneName> MilestoneNames::Milestones() const {
    std::vector<MilestoneName> milestones;
    for (const MilestoneNameSettings& entry : names) {
        // With customState on but no state set, the default is used. If that is missing too, the
        // milestone gets a default-constructed QuestState.
        const auto& state = entry.customState && entry.state ? entry.state : defaultMilestoneAchievedState;
        if (entry.quest)
            milestones.push_back({entry.quest->Id(), state ? state->State() : QuestState(), entry.name});
    }
    return milestones;
}

void MarovaneSlotParserConfig::Describe(TypeBuilder<MarovaneSlotParserConfig>& type) {
    type.Field("milestoneNames", &MarovaneSlotParserConfig::milestoneNames);
    type.Field("fallbackMilestoneName", &MarovaneSlotParserConfig::fallbackMilestoneName);
    type.Field("mainActor", &MarovaneSlotParserConfig::mainActor);
    type.Field("moneyItem", &MarovaneSlotParserConfig::moneyItem);
    type.Field("moneySubInventory", &MarovaneSlotParserConfig::moneySubInventory);
    type.Field("mode", &MarovaneSlotParserConfig::mode);
}

std::unique_ptr<ISaveFileSlotDataParser> MarovaneSlotParserConfig::Create() const {
    // A definition that is not set gives a default id, so a parser is made all the same.
    const MoneyLocation money{
        .mainActor = mainActor ? mainActor->Id() : ActorId(),
        .moneyInventory = moneySubInventory ? moneySubInventory->Id() : SubInventoryId(),
        .moneyItem = moneyItem ? moneyItem->Reference() : ItemId(),
    };
    // Without a list, every slot takes the fallback title.
    auto milestones = milestoneNames ? milestoneNames->Milestones() : std::vector<MilestoneName>();

    return std::make_unique<MarovaneSlotParser>(CreateSerializer(mode), money, std::move(milestones),
                                                fallbackMilestoneName);
}

} // namespace Marovane::Saving
