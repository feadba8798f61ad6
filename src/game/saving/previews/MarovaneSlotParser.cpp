/*
 * Turns the bytes of a save into what a slot shows: a title, an amount of money and a picture.
 * Parse lets the serializer split the save into object trees and a raw section, and ReadPreview
 * walks the two in step, picking out three kinds of object by their descriptors. Title and money
 * come from the trees, the picture from the raw record. A kind that the save does not hold leaves
 * its part of the preview at the starting value.
 */
#include "game/saving/previews/MarovaneSlotParser.h"

#include "engine/base/Log.h"
#include "engine/graphics/Texture.h"
#include "game/contracts/items/ItemStack.h"
#include "game/saving/forms/RawDataSerializer.h"
#include "game/saving/previews/SnapshotMarshaller.h"

namespace Marovane::Saving {
namespace {

constexpr ObjectDescriptor InventoriesDescriptor{MarshalUtil::TypeSystems,
                                                 MarshalUtil::IdInventoryDictionary};
constexpr ObjectDescriptor QuestsDescriptor{MarshalUtil::TypeSystems, MarshalUtil::IdQuestTracker};

// Takes the record in the order that SnapshotMarshaller::MarshalRaw writes it: two 32-bit sizes,
// which are the 8 bytes skipped, a byte count and the PNG.
Ref<Texture> ReadSnapshot(ByteReader record) {
    // The picture itself says how large it is; the width and height before it are not to be trusted.
    record.Skip(2 * sizeof(std::int32_t));

    std::optional<Bitmap> picture = Bitmap::DecodePng(record.ReadBytes(record.ReadCount()));
    if (!picture || std::max(picture->Width(), picture->Height()) > SnapshotMarshaller::MaxSide)
        return nullptr;

    // What a render leaves in alpha is not part of the picture.
    for (Color32& pixel : picture->Pixels())
        pixel.a = 255;

    const auto texture = std::make_shared<Texture>(*picture, TextureFormat::SrgbRgba8);
    texture->SetName("SlotImage");
    return texture;
}

} // namespace

MarovaneSlotParser::MarovaneSlotParser(std::unique_ptr<IDataSerializer> dataSerializer, MoneyLocation money,
                                       std::vector<MilestoneName> milestones,
                                       Stringable fallbackMilestoneName)
    : dataSerializer(std::move(dataSerializer)),
      money(money),
      milestones(std::move(milestones)),
      fallbackMilestoneName(std::move(fallbackMilestoneName)) {}

OperationResult<SlotData> MarovaneSlotParser::Parse(std::span<const std::uint8_t> save) const {
    const OperationResult<MarshallerCollection> collection = dataSerializer->Load(save);
    if (!collection.IsValid()) {
        Log::Error("Failed to load");
        return OperationResult<SlotData>::Fail();
    }

    // ReadPreview has no result code of its own, so a tree that cannot be read comes out as an
    // exception and ends here.
    try {
        return ReadPreview(collection.Data());
    } catch (const std::exception&) {
        // The save-file service reports it, as a slot that does not parse.
        return OperationResult<SlotData>::Fail();
    }
}

SlotData MarovaneSlotParser::ReadPreview(const MarshallerCollection& collection) const {
    SlotData preview{.milestone = fallbackMilestoneName};
    ByteReader rawSection(collection.rawData);

    for (const DataObject& tree : collection.objects) {
        // The raw records lie in the order of the objects, one for each. One is read even for an
        // object that is of no use here, or the next object would get the wrong record.
        const ByteReader record = RawDataSerializer::ReadRecord(rawSection);
        DataObjectReader reader(tree, collection.version);

        if (tree.info == QuestsDescriptor)
            preview.milestone = ReadTitle(reader);
        else if (tree.info == InventoriesDescriptor)
            preview.money = ReadMoney(reader);
        else if (tree.info == SnapshotMarshaller::SnapshotDescriptor)
            preview.snapshot = ReadSnapshot(record);
    }
    return preview;
}

Stringable MarovaneSlotParser::ReadTitle(DataObjectReader& quests) const {
    std::size_t reached = 0; // The number of milestones up to and including the latest one found.

    quests.EnterBlock("quest-states");
    const std::size_t count = std::min(MarshalCount(quests, 0), quests.CurrentBlock().ChildCount());
    for (std::size_t index = 0; index < count; ++index) {
        QuestId quest;
        QuestState state;
        EnterBlock(quests, index);
        MarshalField(quests, "quest", quest);
        MarshalField(quests, "state", state);
        quests.ExitBlock();

        // The search starts after the latest milestone found, so the order of the quests in the
        // save does not matter. With milestones A, B and C, finding B sets reached to 2; A, if it
        // comes later, is then looked for from C on and changes nothing.
        for (std::size_t order = reached; order < milestones.size(); ++order) {
            if (milestones[order].quest == quest && milestones[order].state == state)
                reached = order + 1;
        }
    }
    quests.ExitBlock();

    // The value of reached is one more than an index, which leaves 0 free to mean that none was
    // found.
    return reached > 0 ? milestones[reached - 1].name : fallbackMilestoneName;
}

int MarovaneSlotParser::ReadMoney(DataObjectReader& inventories) const {
    inventories.EnterBlock("actor-inventories");
    EnterBlockBracketed(inventories, money.mainActor.id);
    EnterBlockBracketed(inventories, money.moneyInventory.id);

    // As with the quests, a count beyond what the block holds must not keep the menu busy.
    const std::size_t count = std::min(MarshalCount(inventories, 0), inventories.CurrentBlock().data.size());

    // Stays 0 when no stack holds the money item.
    int amount = 0;
    for (std::size_t index = 0; index < count; ++index) {
        ItemStack stack;
        MarshalValue(inventories, stack);
        if (stack.reference == money.moneyItem)
            amount = stack.count;
    }

    inventories.ExitBlock();
    inventories.ExitBlock();
    inventories.ExitBlock();
    return amount;
}

} // namespace Marovane::Saving
