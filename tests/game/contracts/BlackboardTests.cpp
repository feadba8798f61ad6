/*
 * Checks the typed key-value store and the views layered over it. A key takes its type from its
 * first use, and later access as another type throws with a fixed message. Object entries are read
 * through interfaces and do not keep their target alive, while views pass calls on to another
 * blackboard under a possibly shifted key.
 */
#include "game/contracts/blackboard/BlackboardViews.h"
#include "game/contracts/blackboard/HotInitializingBlackboard.h"
#include "game/contracts/objects/IDestroyable.h"
#include "game/contracts/objects/IParentable.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Marovane {
namespace {

using testing::StrEq;
using testing::ThrowsMessage;

struct Prop : IDestroyable, IParentable {
    void Destroy() override {}
    void SetParent(Transform*) override {}
};

TEST(Blackboard, TheFirstAccessFixesTheTypeOfAKey) {
    HotInitializingBlackboard blackboard;
    // Reading an unset key yields 0 and also fixes it as an int, which is why the float write
    // below throws.
    EXPECT_EQ(blackboard.GetInt(5), 0);
    EXPECT_THAT([&] { blackboard.SetFloat(5, 1.0f); },
                ThrowsMessage<std::logic_error>(StrEq("Cannot convert type '2' to type '3'")));

    // Storing no value still fixes the key as a string.
    blackboard.SetString(7, std::nullopt);
    EXPECT_EQ(blackboard.GetString(7), std::nullopt);
    EXPECT_THAT([&] { blackboard.GetObject(7); },
                ThrowsMessage<std::logic_error>(StrEq("Cannot convert type '4' to type '5'")));
}

TEST(Blackboard, ASceneObjectIsReadAsAnyOfItsInterfacesUntilItIsGone) {
    HotInitializingBlackboard blackboard;
    auto prop = std::make_unique<Prop>();
    blackboard.SetObject(9, static_cast<IDestroyable*>(prop.get()));

    // Stored as IDestroyable but read as IParentable, so the lookup goes by the object's real
    // type.
    EXPECT_EQ(blackboard.GetObject<IParentable>(9), prop.get());
    EXPECT_THAT([&] { blackboard.GetObject<IActor>(9); },
                ThrowsMessage<std::logic_error>(StrEq("Invalid cast from 'Prop' to 'IActor'.")));

    prop.reset();
    EXPECT_EQ(blackboard.GetObject<IParentable>(9), nullptr);
}

TEST(Blackboard, ViewsReachTheirTarget) {
    HotInitializingBlackboard store;
    KeyOffsetBlackboard shifted(store, std::numeric_limits<int>::max());
    RetargetableBlackboard view;
    // Without a target the write is dropped and the read gives 0.
    view.SetInt(1, 3);
    EXPECT_EQ(view.GetInt(1), 0);

    view.SetCurrent(&shifted);
    view.SetInt(1, 4);
    // Key 1 plus the largest int offset wraps around to the smallest int.
    EXPECT_EQ(store.GetInt(std::numeric_limits<int>::min()), 4);
}

} // namespace
} // namespace Marovane
