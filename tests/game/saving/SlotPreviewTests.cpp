/*
 * Checks what a slot preview picks out of a whole save: the title, the money and the picture.
 * Scripted objects take the place of the game's own under the same descriptors; PreviewOf saves
 * one through the marshaller and hands the bytes to the parser, so both must use the binary form.
 * The last tests use the real components that take the picture and restore the camera.
 */
#include "SavingFixture.h"
#include "engine/base/Rotation.h"
#include "engine/graphics/Graphics.h"
#include "engine/graphics/RegisterTypes.h"
#include "engine/os/Window.h"
#include "game/contracts/DeclareAliases.h"
#include "game/contracts/items/ItemStack.h"
#include "game/saving/CameraPositionSaver.h"
#include "game/saving/RegisterTypes.h"
#include "game/saving/previews/SnapshotMarshaller.h"

namespace Marovane::Saving {
namespace {

const MoneyLocation purse{ActorId(1), SubInventoryId(300), ItemId(3)};

class SlotPreviews : public SavingFixture {
protected:
    SlotPreviews() { DeclareAliases(); }

    // The object is this call's own copy, so it is registered for the one save only and removed
    // before it goes. That also frees the descriptor for the next call.
    OperationResult<SlotData> PreviewOf(ObjectDescriptor descriptor, Scripted object) {
        Marshaller::Register(descriptor, object);
        const SaveBytesPtr save = Marshaller::Save().Data();
        Marshaller::Deregister(descriptor);
        return parser.Parse(*save);
    }

    std::string TitleWith(std::vector<std::pair<std::uint32_t, std::uint32_t>> states) {
        const auto marshalQuests = [&](IDataObjectMarshaller& marshal) {
            marshal.EnterBlock("quest-states");
            MarshalArrayLength(marshal, states);
            for (std::size_t index = 0; index < states.size(); ++index) {
                EnterBlock(marshal, index);
                MarshalField(marshal, "quest", states[index].first);
                MarshalField(marshal, "state", states[index].second);
                marshal.ExitBlock();
            }
            marshal.ExitBlock();
        };
        return PreviewOf({5, 150}, Scripted(marshalQuests)).Data().milestone.Value();
    }

    // The two numbers ahead of the length are ones that no picture could have as its size, so a
    // parser that relied on them would show it.
    OperationResult<SlotData> PreviewOfPicture(const Bytes& png, int statedLength) {
        SaveBytes record;
        ByteWriter writer(record);
        writer.Write<std::int32_t>(INT32_MAX);
        writer.Write<std::int32_t>(-1);
        writer.Write<std::int32_t>(statedLength);
        writer.WriteBytes(png);
        return PreviewOf({1000, 10000}, Scripted({}, record));
    }

    OperationResult<SlotData> PreviewOfPicture(const Bytes& png) {
        return PreviewOfPicture(png, static_cast<int>(png.size()));
    }

    const MarovaneSlotParser parser{CreateSerializer(SerializationMode::Binary),
                                    purse,
                                    {{QuestId(10), QuestState(2), ConstString("First sale")},
                                     {QuestId(20), QuestState(3), ConstString("Own studio")}},
                                    ConstString("Newcomer")};
};

// Own studio comes after First sale in the parser's list and wins, though its quest is saved first
// here. Quest 20 in state 4 is past the wanted 3 and no longer counts, which leaves First sale.
TEST_F(SlotPreviews, TheTitleIsTheLatestMilestoneInExactlyItsState) {
    EXPECT_EQ(TitleWith({}), "Newcomer");
    EXPECT_EQ(TitleWith({{20, 3}, {10, 2}}), "Own studio");
    EXPECT_EQ(TitleWith({{10, 2}, {20, 4}}), "First sale");
    EXPECT_EQ(TitleWith({{10, 3}, {30, 2}}), "Newcomer");
}

// The answer is 250, not the sum of 255: the later stack of item 3 replaces the earlier one. Item
// 4 and the 7000 of actor 2 are passed over.
TEST_F(SlotPreviews, TheMoneyIsTheLastStackOfItInThePlayersPurse) {
    const auto marshalInventories = [](IDataObjectMarshaller& marshal) {
        const auto marshalPocket = [&](const char* actor, std::vector<ItemStack> stacks) {
            marshal.EnterBlock(actor);
            marshal.EnterBlock("300");
            MarshalArrayLength(marshal, stacks);
            for (ItemStack& stack : stacks)
                MarshalValue(marshal, stack);
            marshal.ExitBlock();
            marshal.ExitBlock();
        };
        marshal.EnterBlock("actor-inventories");
        marshalPocket("[1]", {{ItemId(3), 5}, {ItemId(3), 250}, {ItemId(4), 9}});
        marshalPocket("[2]", {{ItemId(3), 7000}});
        marshal.ExitBlock();
    };
    EXPECT_EQ(PreviewOf({5, 101}, Scripted(marshalInventories)).Data().money, 250);
}

TEST_F(SlotPreviews, OnlyThePictureItselfSaysHowLargeItIs) {
    const Ref<Texture> picture = PreviewOfPicture(Bitmap(32, 16).EncodePng()).Data().snapshot;
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->Size(), Vec2i(32, 16));

    // Bytes that are no picture, and a picture 4097 wide, cost only the snapshot; the rest of the
    // preview stays valid. A negative length, tried below, fails the whole preview.
    for (const Bytes& png : {Bytes(100, 7), Bitmap(4097, 1).EncodePng()}) {
        const OperationResult<SlotData> preview = PreviewOfPicture(png);
        EXPECT_TRUE(preview.IsValid());
        EXPECT_FALSE(preview.Data().snapshot);
    }
    EXPECT_FALSE(PreviewOfPicture({}, -1).IsValid());
}

TEST_F(SlotPreviews, APictureThatCannotBeTakenDoesNotStopTheSave) {
    GameObject& object = GameObject::Create("Snapshot");
    const Camera& camera = object.AddComponent<Camera>();
    object.AddComponent<SnapshotMarshaller>();
    EXPECT_FALSE(camera.IsEnabled());

    const Ref<Texture> picture = parser.Parse(*Marshaller::Save().Data()).Data().snapshot;
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->Size(), Vec2i(1, 1));
}

TEST_F(SlotPreviews, ThePictureShowsTheViewTheRightWayUp) {
    Window::Open(Window::Kind::Offscreen, {64, 64});
    // The types have to be registered before the YAML below can name them.
    RegisterGraphicsTypes(Types());
    Saving::RegisterTypes(Types());

    // The snapshot's own object starts out facing away from the crate.
    SpawnYaml("{position: [0, -1.5, 7], model: {shapes: [{box: 2, color: FF2010}]}}");
    SpawnYaml(
        "{rotation: [0, 180, 0], components: [!Camera {}, !SnapshotMarshaller {width: 320, height: 180}]}");

    const SaveBytesPtr save = Marshaller::Save().Data();
    const Bitmap picture = Graphics::ReadPixels(parser.Parse(*save).Data().snapshot);
    ASSERT_EQ(picture.Size(), Vec2i(320, 180));

    // The crate's FF2010 has 255 red against 16 blue. A ratio still holds when light darkens the
    // colour.
    const auto isRed = [](Color32 pixel) { return pixel.r > 2 * pixel.b; };
    // The crate is centred at height -1.5, so it belongs in the lower part of the view. Finding it
    // in row 40 and not in row 140 means that rows count from the bottom.
    EXPECT_TRUE(isRed(picture.At(160, 40)));
    EXPECT_FALSE(isRed(picture.At(160, 140)));
}

TEST_F(SlotPreviews, TheCameraSaverGoesWhereTheViewWas) {
    Scripted savedView([](IDataObjectMarshaller& marshal) {
        Vec3 position(1.0f, 2.0f, 3.0f);
        Vec3 degrees(0.0f, 90.0f, 0.0f);
        MarshalField(marshal, "position", position);
        MarshalField(marshal, "rotation", degrees);
    });
    Marshaller::Register({1000, 100}, savedView);
    const SaveBytesPtr save = Marshaller::Save().Data();
    // The script has to give up the descriptor before the camera saver is created, so that loading
    // hands the saved view to the saver.
    Marshaller::Deregister({1000, 100});

    const Transform& camera = GameObject::Create("Camera").AddComponent<CameraPositionSaver>().GetTransform();
    ASSERT_TRUE(Marshaller::Load(*save).IsValid());
    EXPECT_EQ(camera.Position(), Vec3(1.0f, 2.0f, 3.0f));
    // Going from degrees to a rotation rounds, so the angle is compared with a tolerance.
    EXPECT_LT(AngleBetween(camera.Rotation(), FromEuler({0.0f, 90.0f, 0.0f})), 0.1f);
}

} // namespace
} // namespace Marovane::Saving
