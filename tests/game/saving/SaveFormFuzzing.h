#pragma once

#include "engine/base/Log.h"
#include "game/saving/previews/MarovaneSlotParser.h"

#include <cstdlib>

namespace Marovane::Saving {

/// Writes a tree that was loaded, as the object that it came from would.
class TreeReplay final : public IMarshalable {
public:
    explicit TreeReplay(const DataObject& tree) : tree(tree) {}

    void Marshal(IDataObjectMarshaller& marshal) override {
        WriteChildren(tree.dataBlocks, static_cast<DataObjectWriter&>(marshal));
    }

private:
    static void WriteChildren(const DataBlock& parent, DataObjectWriter& writer) {
        for (const auto& block : parent.Children()) {
            writer.EnterBlock(block->Label());
            for (const DataEntry& entry : block->data)
                writer.Write(entry);
            WriteChildren(*block, writer);
            writer.ExitBlock();
        }
    }

    const DataObject& tree;
};

/// Previews and loads any bytes. Whatever loads, and can be saved again, must then load again.
inline void FuzzSaveForm(SerializationMode mode, std::span<const std::uint8_t> bytes) {
    const LogCapture refusals;

    const MoneyLocation money{ActorId(1), SubInventoryId(2), ItemId(3)};
    MarovaneSlotParser(CreateSerializer(mode), money, {{QuestId(1), QuestState(2), {}}}, {}).Parse(bytes);

    const auto form = CreateSerializer(mode);
    const OperationResult<MarshallerCollection> loaded = form->Load(bytes);

    for (const DataObject& tree : loaded.Data().objects) {
        TreeReplay replay(tree);
        const MarshalObject object{tree.info, &replay};

        SaveBytes saved;
        if (form->Save(saved, {&object, 1}).IsValid() && !form->Load(saved).IsValid())
            std::abort();
    }
}

} // namespace Marovane::Saving
