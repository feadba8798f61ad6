/*
 * Reads and writes the volume of the mixer bus at busPath. A volume set before the banks are
 * loaded is kept in a global PendingVolumes, which applies it once they are.
 */
#include "game/core/audio/MixerBusSettings.h"

#include "engine/audio/AudioSystem.h"
#include "engine/base/Global.h"
#include "engine/scene/data/TypeBuilder.h"

namespace Marovane {
namespace {

/// Volumes that wait for the bank with their bus.
class PendingVolumes : public Trackable {
public:
    PendingVolumes() { AudioSystem::Get().onBanksLoaded.Add(this, &PendingVolumes::Apply); }

    // Keyed by path, so the latest volume wins: 0.3 followed by 0.8 leaves just 0.8 to apply.
    std::map<std::string, float> byBusPath;

private:
    void Apply() {
        // Drops the entries that were applied; one that failed stays for the next load.
        std::erase_if(byBusPath, [](const auto& pending) {
            return Log::Guard(
                [&] { AudioSystem::Get().GetMixer().SetBusVolume(pending.first, pending.second); });
        });
    }
};

} // namespace

void MixerBusSettings::Describe(TypeBuilder<MixerBusSettings>& type) {
    type.Field("busPath", &MixerBusSettings::busPath).Required();
}

bool MixerBusSettings::SetSettingVolume(float value) const {
    try {
        return AudioSystem::Get().GetMixer().SetBusVolume(busPath, value);
    } catch (const UnknownSoundError&) {
        if (AudioSystem::Get().AreBanksLoaded())
            Log::Exception();
        else
            Global<PendingVolumes>().byBusPath[busPath] = value;
        // Also the answer for a volume that was only queued.
        return false;
    }
}

bool MixerBusSettings::GetSettingVolume(float& value) const {
    value = 0.0f;
    return Log::Guard([&] { value = AudioSystem::Get().GetMixer().BusVolume(busPath); });
}

} // namespace Marovane
