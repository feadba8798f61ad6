#pragma once

#include "game/contracts/actors/IActor.h"
#include "game/contracts/blackboard/IBlackboard.h"
#include "game/contracts/interaction/IInteractable.h"

namespace Marovane {

// Views of another blackboard, which must outlive them.

/// Shifts every key, so that several users can share one blackboard.
class KeyOffsetBlackboard final : public IBlackboard {
public:
    KeyOffsetBlackboard(IBlackboard& blackboard, int keyOffset)
        : blackboard(&blackboard), keyOffset(keyOffset) {}

    BlackboardEntry Get(int key, const BlackboardEntry& zero) override {
        return blackboard->Get(Shift(key), zero);
    }
    void Set(int key, BlackboardEntry entry) override { blackboard->Set(Shift(key), std::move(entry)); }

private:
    int Shift(int key) const {
        return static_cast<int>(static_cast<unsigned>(key) + static_cast<unsigned>(keyOffset));
    }

    IBlackboard* blackboard;
    int keyOffset;
};

/// Stands for whichever blackboard it was last pointed at, and for the null blackboard without one.
class RetargetableBlackboard final : public IBlackboard {
public:
    IBlackboard& Current() const { return current ? *current : NullBlackboard::Constant(); }
    void SetCurrent(IBlackboard* blackboard) { current = blackboard; }

    BlackboardEntry Get(int key, const BlackboardEntry& zero) override { return Current().Get(key, zero); }
    void Set(int key, BlackboardEntry entry) override { Current().Set(key, std::move(entry)); }

private:
    IBlackboard* current = nullptr;
};

/// The base of the views that give names to keys.
class BlackboardDecorator : public IBlackboard {
public:
    explicit BlackboardDecorator(IBlackboard& blackboard) : blackboard(&blackboard) {}

    BlackboardEntry Get(int key, const BlackboardEntry& zero) override { return blackboard->Get(key, zero); }
    void Set(int key, BlackboardEntry entry) override { blackboard->Set(key, std::move(entry)); }

private:
    IBlackboard* blackboard;
};

class CommonBlackboard : public BlackboardDecorator {
public:
    using BlackboardDecorator::BlackboardDecorator;

    IActor* Conversant() { return GetObject<IActor>(ConversantKey); }
    void SetConversant(IActor* actor) { SetObject(ConversantKey, actor); }

private:
    static constexpr int ConversantKey = 1;
};

class PlayerBlackboard final : public CommonBlackboard {
public:
    using CommonBlackboard::CommonBlackboard;

    IInteractable* InteractTarget() { return GetObject<IInteractable>(InteractTargetKey); }
    void SetInteractTarget(IInteractable* target) { SetObject(InteractTargetKey, target); }

private:
    static constexpr int InteractTargetKey = 200;
};

class CustomerBlackboard final : public CommonBlackboard {
public:
    using CommonBlackboard::CommonBlackboard;
};

/// The gallery that a customer is visiting. Its key is the conversant's, so on one blackboard the two are one.
struct CustomerBlackboardKeys {
    static IActor* GetGallery(IBlackboard& blackboard) { return blackboard.GetObject<IActor>(GalleryKey); }
    static void SetGallery(IBlackboard& blackboard, IActor* gallery) {
        blackboard.SetObject(GalleryKey, gallery);
    }

    static constexpr int GalleryKey = 1;
};

} // namespace Marovane
