#pragma once

#include "engine/scene/assets/Asset.h"
#include "framework/services/IProvider.h"
#include "framework/services/results/OperationResult.h"
#include "game/contracts/saving/SlotData.h"

#include <span>

namespace Marovane::Saving {

/// Picks the picture, the title and the money out of a save without loading it into the game.
class ISaveFileSlotDataParser : public IProvider {
public:
    virtual OperationResult<SlotData> Parse(std::span<const std::uint8_t> save) const = 0;
};

class SlotParserConfig : public Asset {
public:
    virtual std::unique_ptr<ISaveFileSlotDataParser> Create() const = 0;
};

} // namespace Marovane::Saving
