#include "game/dialogue/windows/ConversationWindows.h"

#include "engine/base/Global.h"

namespace Marovane::Dialogue {

namespace {

struct CardPile {
    std::vector<Handle<StandardDialogueInstance>> cards; ///< Those that are taken, the latest last.
};

} // namespace

ResultWaitPtr<QueryResult> StandardDialogueInstance::Query(std::vector<Stringable> options) {
    if (options.empty())
        return std::make_shared<ConstYieldInstruction<QueryResult>>(QueryResult{false, -1});

    optionCount = static_cast<int>(options.size());
    return AnsweringDialogueInstance::Query(std::move(options));
}

void StandardDialogueInstance::Take() {
    isStowed = false;
    AnsweringDialogueInstance::Take();

    LeavePile();
    Global<CardPile>().cards.emplace_back(this);
    ShowTopOfPile();
}

void StandardDialogueInstance::Release() {
    ui.Data().hideNextArrow.Set();
    AnsweringDialogueInstance::Release();

    LeavePile();
    ShowTopOfPile();
}

void StandardDialogueInstance::ClearContent() {
    ui.Data().speechData.content = ConstString();
    ui.Data().triggerDisplaceReset.Set();
}

void StandardDialogueInstance::ShowPersona(const IPersona& persona) {
    AnsweringDialogueInstance::ShowPersona(persona);

    ui.Data().showPortrait = persona.Portrait() != nullptr;
    if (ui.Data().showPortrait)
        ui.Data().portrait = persona.Portrait();
}

void StandardDialogueInstance::SetStowed(bool value) {
    isStowed = value;
    ShowTopOfPile();
}

void StandardDialogueInstance::LeavePile() {
    std::erase_if(Global<CardPile>().cards, [this](const auto& card) { return card == this; });
}

void StandardDialogueInstance::ShowTopOfPile() {
    auto& cards = Global<CardPile>().cards;
    std::erase_if(cards, [](const auto& card) { return !card; });

    for (const auto& card : cards)
        card->ui.Data().isShowing = card == cards.back() && !card->isStowed;
}

} // namespace Marovane::Dialogue
