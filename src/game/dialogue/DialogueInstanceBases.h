/*
 * Supplies three starting points for a dialogue window: one that refuses the four content calls
 * and ignores the others, one that shows nothing, and one that forwards to another window. The
 * content calls return a wait that a routine polls through KeepWaiting. WindowWait lets a window
 * complete such a wait later, while NullDialogueInstance returns waits that are already complete.
 * A decorator's subclass overrides the calls to which it adds something, and calls the base
 * version to reach the inner window.
 */
#pragma once

#include "game/contracts/conversation/IDialogueInstance.h"

namespace Marovane::Dialogue {

/// A wait that the window which handed it out finishes.
template<class T>
class WindowWait final : public ResultYieldInstruction<T> {
public:
    using ResultYieldInstruction<T>::Finish;
};

/// The base of the kinds of window. What a kind cannot say throws std::logic_error; whatever else it leaves
/// out does nothing.
class DialogueInstanceBase : public IDialogueInstance {
public:
    // These bodies need no return statement, because Refuse is declared noreturn and leaves by
    // throwing.
    std::shared_ptr<YieldInstruction> Speak(const DialogueContent&) override { Refuse("Speak"); }
    std::shared_ptr<YieldInstruction> Comment(const CommentContent&) override { Refuse("Comment"); }
    ResultWaitPtr<QueryResult> Query(std::vector<Stringable>) override { Refuse("Query"); }
    ResultWaitPtr<BidQueryResult> Bid(const BidDialogueContent&) override { Refuse("Bid"); }

    void Update(float) override {}
    void Take() override {}
    void Release() override {}
    void OnOwnerChange(ActorId) override {}
    void ShowActorMoney(ActorId) override {}
    void HideActorMoney() override {}
    void SetPositionOrientation(Vec3, Quat) override {}
    void ClearContent() override {}
    void MakeSpace() override {}
    void TakeSpace() override {}
    void Stow() override {}
    void UndoStow() override {}

private:
    [[noreturn]] static void Refuse(const std::string& operation) {
        throw std::logic_error(operation + " is not supported by this kind of dialogue window");
    }
};

/// Shows nothing, and every wait of it is over at once.
class NullDialogueInstance final : public DialogueInstanceBase {
public:
    // Being inactive, it is never made to give way by a StowController, and a pool that gets it
    // back can reuse it at the next Take.
    bool IsActive() const override { return false; }

    // The value true is only a filler: the caller receives a plain YieldInstruction, which has no
    // Result to read.
    std::shared_ptr<YieldInstruction> Speak(const DialogueContent&) override { return Finished(true); }
    std::shared_ptr<YieldInstruction> Comment(const CommentContent&) override { return Finished(true); }
    ResultWaitPtr<QueryResult> Query(std::vector<Stringable>) override { return Finished(QueryResult()); }
    ResultWaitPtr<BidQueryResult> Bid(const BidDialogueContent&) override {
        return Finished(BidQueryResult::Timeout);
    }

private:
    // The constructor of ConstYieldInstruction calls Finish, so KeepWaiting is false from the
    // first poll.
    template<class T>
    static ResultWaitPtr<T> Finished(T result) {
        return std::make_shared<ConstYieldInstruction<T>>(result);
    }
};

/// The base of whatever adds a step to another window.
class DialogueInstanceDecorator : public IDialogueInstance {
public:
    // The window must not be null, since the calls below use it unchecked. Ownership is shared, so
    // the inner window lives at least as long as its decorator.
    explicit DialogueInstanceDecorator(std::shared_ptr<IDialogueInstance> window)
        : window(std::move(window)) {}

    // Owner is not among the calls passed on; the decorator in PooledDialogueStyle answers it from
    // its own record.
    bool IsActive() const override { return window->IsActive(); }

    std::shared_ptr<YieldInstruction> Speak(const DialogueContent& content) override {
        return window->Speak(content);
    }
    std::shared_ptr<YieldInstruction> Comment(const CommentContent& content) override {
        return window->Comment(content);
    }
    ResultWaitPtr<QueryResult> Query(std::vector<Stringable> options) override {
        // The list was taken by value, so it can be moved on without another copy.
        return window->Query(std::move(options));
    }
    ResultWaitPtr<BidQueryResult> Bid(const BidDialogueContent& content) override {
        return window->Bid(content);
    }

    void Update(float delta) override { window->Update(delta); }
    void Take() override { window->Take(); }
    void Release() override { window->Release(); }
    void OnOwnerChange(ActorId owner) override { window->OnOwnerChange(owner); }
    void ShowActorMoney(ActorId actor) override { window->ShowActorMoney(actor); }
    void HideActorMoney() override { window->HideActorMoney(); }
    void SetPositionOrientation(Vec3 position, Quat rotation) override {
        window->SetPositionOrientation(position, rotation);
    }
    void ClearContent() override { window->ClearContent(); }
    void MakeSpace() override { window->MakeSpace(); }
    void TakeSpace() override { window->TakeSpace(); }
    void Stow() override { window->Stow(); }
    void UndoStow() override { window->UndoStow(); }

private:
    std::shared_ptr<IDialogueInstance> window;
};

} // namespace Marovane::Dialogue
