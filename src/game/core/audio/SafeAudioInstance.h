#pragma once

#include "game/core/audio/ForwardingAudioInstance.h"

#include <memory>

namespace Marovane {

/// Forwards to the instance that it holds. With none, as after Release, it is a stopped sound that ignores
/// every call.
class SafeAudioInstance final : public ForwardingAudioInstance {
public:
    explicit SafeAudioInstance(std::unique_ptr<IAudioInstance> audioInstance);

    bool GetParameter(std::string_view parameter, float& value) const override;
    void Release() override;

private:
    IAudioInstance& Target() const override;

    std::unique_ptr<IAudioInstance> audioInstance;
};

} // namespace Marovane
