/*
 * Runs a machine that waits while ingredients lie in its input, then swaps them for products. A
 * gained stack starts the mixing, OnUpdate adds a token to the counter pocket at each interval,
 * and once the tokens add up to the wait, Produce fills the output and empties the input. Progress
 * lives in that pocket and not in a field, so it outlasts the component being disabled.
 */
#include "game/menus/studio/MonoColorMixer.h"

#include "engine/animation/Animator.h"
#include "game/core/audio/IAudioInstance.h"

namespace Marovane::Menus {

void ItemRecipes::Recipe::Describe(TypeBuilder<Recipe>& type) {
    type.Field("input", &Recipe::input).Required();
    type.Field("output", &Recipe::output).Required();
}

void ItemRecipes::Describe(TypeBuilder<ItemRecipes>& type) {
    type.Field("recipes", &ItemRecipes::recipes);
}

std::optional<ItemId> ItemRecipes::TryGet(ItemId input) const {
    const auto found = products.find(input);
    return found == products.end() ? std::nullopt : std::optional(found->second);
}

void ItemRecipes::OnLoaded() {
    // The table is rebuilt from the rows, so a second load does not take its own old entries for
    // duplicates.
    products.clear();
    for (const Recipe& recipe : recipes) {
        if (!products.emplace(recipe.input->Reference(), recipe.output->Reference()).second)
            throw std::invalid_argument(
                fmt::format("'{}' is the ingredient of two recipes", recipe.input->Name()));
    }
}

void MonoColorMixer::Describe(TypeBuilder<MonoColorMixer>& type) {
    type.Field("colorMixingRecipes", &MonoColorMixer::colorMixingRecipes).Required();
    type.Field("timerToken", &MonoColorMixer::timerToken).Required();
    type.Field("input", &MonoColorMixer::input);
    type.Field("output", &MonoColorMixer::output);
    type.Field("counter", &MonoColorMixer::counter);
    type.Field("waitTime", &MonoColorMixer::waitTime);
    type.Field("tickInterval", &MonoColorMixer::tickInterval);
    type.Field("animController", &MonoColorMixer::animController);
    type.Field("colorMixerLoopAudio", &MonoColorMixer::colorMixerLoopAudio);
}

void MonoColorMixer::OnCreate() {
    if (!colorMixerLoopAudio)
        return;

    loopSound = colorMixerLoopAudio->SpawnInstance();
    loopSound->AttachTo(GetTransform());
}

void MonoColorMixer::OnItemGained(ItemStack stack) {
    if (!colorMixingRecipes->TryGet(stack.reference)) {
        Log::Error("Item {0} is not part of any recipe!", stack.reference);
        FindWatched()->Take(stack);
        return;
    }

    SetMixing(true);
    // A further ingredient restarts the current interval but keeps the tokens, so it joins the mix
    // at the point already reached.
    tickCooldown.Reset();
    if (loopSound && !loopSound->IsPlaying())
        loopSound->Play();
}

void MonoColorMixer::OnAnyItemLost() {
    if (IInventory* ticks = FindPocket(counter))
        ticks->Clear();

    SetMixing(false);
    if (loopSound && loopSound->IsPlaying())
        loopSound->Stop(false);
}

void MonoColorMixer::OnUpdate() {
    if (!mixingProcessInProgress || tickCooldown.Elapsed() < tickInterval)
        return;

    tickCooldown.Reset();
    IInventory* ticks = FindPocket(counter);
    if (!ticks)
        return;

    ticks->Give(ItemStack(timerToken->Reference()));
    // With a wait of 150 and an interval of 1, 149 tokens make 149 and the mixing goes on; the
    // next makes 150, which is no longer less, and it ends.
    if (tickInterval * ticks->GetIterator().Count() < waitTime)
        return;

    ticks->Clear();
    Produce();
}

void MonoColorMixer::Produce() {
    IInventory* ingredients = FindPocket(input);
    IInventory* products = FindPocket(output);
    if (!ingredients || !products)
        return;

    // One product comes from each stack, whatever its count. The input is emptied last because
    // this loop still reads it, and the loss then ends the mixing through OnAnyItemLost.
    for (const ItemStack stack : ingredients->GetIterator()) {
        if (const auto product = colorMixingRecipes->TryGet(stack.reference))
            products->Give(ItemStack(*product));
    }

    ingredients->Clear();
}

void MonoColorMixer::SetMixing(bool isMixing) {
    mixingProcessInProgress = isMixing;
    if (animController)
        animController->SetBool("isProcessing", isMixing);
}

// The tokens stay. Enabling replays the input as gains, so a mix left at 40 of 150 tokens needs
// 110 more.
void MonoColorMixer::OnDisable() {
    InventoryWatcher::OnDisable();
    SetMixing(false);
}

void MonoColorMixer::OnDestroy() {
    if (loopSound)
        loopSound->StopAndRelease(true);
}

} // namespace Marovane::Menus
