#pragma once

#include "game/dialogue/windows/ScreenDialogueInstance.h"
#include "game/screens/dialogue/DialogueWindows.h"

namespace Marovane::Dialogue {

/// A window with a line and answers. It always shows its owner's name, whatever title a line brings.
template<class Screen>
class AnsweringDialogueInstance : public ScreenDialogueInstance<Screen> {
public:
    template<class CanvasType>
    explicit AnsweringDialogueInstance(const CanvasType& original)
        : ScreenDialogueInstance<Screen>(original) {
        ui.Data().onSpeechComplete.Add(this, &AnsweringDialogueInstance::OnSpeechComplete);
        ui.Data().onOptionSelected.Add(this, &AnsweringDialogueInstance::OnOptionSelected);
    }

    /// A line that is cut short by the next one is delivered with it.
    std::shared_ptr<YieldInstruction> Speak(const DialogueContent& content) override {
        ui.Data().speechData = {content.content, content.emotion, content.clickToContinue};
        return pendingLines.emplace_back(std::make_shared<WindowWait<bool>>());
    }

    ResultWaitPtr<QueryResult> Query(std::vector<Stringable> options) override {
        HideOptions();

        auto& entries = ui.Data().options;
        entries.resize(std::max(entries.size(), options.size()));
        for (std::size_t i = 0; i < options.size(); ++i)
            entries[i] = {options[i], true};

        return pendingQueries.emplace_back(std::make_shared<WindowWait<QueryResult>>());
    }

    /// What is still waited for never finishes, so that the next owner's answers cannot reach it.
    void Release() override {
        pendingLines.clear();
        pendingQueries.clear();
        HideOptions();
        ui.Hide();
    }

protected:
    using ScreenDialogueInstance<Screen>::ui;

    void ShowPersona(const IPersona& persona) override { ui.Data().dialogueTitle = persona.DisplayName(); }
    virtual bool IsAnswer(int /*index*/) const { return true; }

private:
    void OnSpeechComplete() {
        for (const auto& line : std::exchange(pendingLines, {}))
            line->Finish(true);
    }

    void OnOptionSelected(int index) {
        if (!IsAnswer(index))
            return;

        for (const auto& query : std::exchange(pendingQueries, {}))
            query->Finish({.didSelect = true, .selectedOption = index});
        HideOptions();
    }

    void HideOptions() {
        for (UI::DialogueOptionData& entry : ui.Data().options)
            entry.isShowing = false;
    }

    std::vector<std::shared_ptr<WindowWait<bool>>> pendingLines;
    std::vector<std::shared_ptr<WindowWait<QueryResult>>> pendingQueries;
};

/// Every speaker's card lies in the same place, so only the one that was taken last is seen.
class StandardDialogueInstance final : public AnsweringDialogueInstance<UI::DialogueWindowUI> {
public:
    using AnsweringDialogueInstance::AnsweringDialogueInstance;

    ResultWaitPtr<QueryResult> Query(std::vector<Stringable> options) override;
    void Take() override;
    void Release() override;
    void ClearContent() override;

    void MakeSpace() override { ui.Data().triggerDisplace.Set(true); }
    void TakeSpace() override { ui.Data().triggerDisplace.Set(false); }
    void Stow() override { SetStowed(true); }
    void UndoStow() override { SetStowed(false); }

private:
    void ShowPersona(const IPersona& persona) override;
    bool IsAnswer(int index) const override { return index >= 0 && index < optionCount; }

    void SetStowed(bool value);
    void LeavePile();
    static void ShowTopOfPile();

    int optionCount = 0;
    bool isStowed = false;
};

class BidDialogueInstance final : public AnsweringDialogueInstance<UI::DialogueBidWindowUI> {
public:
    BidDialogueInstance(const UI::DialogueBidWindowCanvas& original, Scene& scene)
        : AnsweringDialogueInstance(original) {
        ui.MoveToScene(scene);
    }

    std::shared_ptr<YieldInstruction> Speak(const DialogueContent& content) override {
        return AnsweringDialogueInstance::Speak({content.title, content.content, content.emotion, false});
    }

    void Stow() override { Log::Info("Stow Bid!"); }
    void UndoStow() override { Log::Info("Undo Stow Bid!"); }
};

} // namespace Marovane::Dialogue
