#include "game/core/audio/SafeAudioInstance.h"

namespace Marovane {

SafeAudioInstance::SafeAudioInstance(std::unique_ptr<IAudioInstance> audioInstance)
    : audioInstance(std::move(audioInstance)) {}

bool SafeAudioInstance::IsPlaying() const {
    return audioInstance && audioInstance->IsPlaying();
}

bool SafeAudioInstance::IsPaused() const {
    return audioInstance && audioInstance->IsPaused();
}

bool SafeAudioInstance::IsStopped() const {
    return !audioInstance || audioInstance->IsStopped();
}

void SafeAudioInstance::AttachTo(const Transform& transform) {
    if (audioInstance)
        audioInstance->AttachTo(transform);
}

void SafeAudioInstance::SetPosition(const Vec3& position) {
    if (audioInstance)
        audioInstance->SetPosition(position);
}

bool SafeAudioInstance::SetParameter(std::string_view parameter, float value) {
    return audioInstance && audioInstance->SetParameter(parameter, value);
}

bool SafeAudioInstance::GetParameter(std::string_view parameter, float& value) const {
    value = 0.0f;
    return audioInstance && audioInstance->GetParameter(parameter, value);
}

float SafeAudioInstance::GetPosition() const {
    return audioInstance ? audioInstance->GetPosition() : 0.0f;
}

void SafeAudioInstance::Play() {
    if (audioInstance)
        audioInstance->Play();
}

void SafeAudioInstance::Pause() {
    if (audioInstance)
        audioInstance->Pause();
}

void SafeAudioInstance::UnPause() {
    if (audioInstance)
        audioInstance->UnPause();
}

void SafeAudioInstance::Stop(bool immediately) {
    if (audioInstance)
        audioInstance->Stop(immediately);
}

void SafeAudioInstance::Release() {
    if (audioInstance)
        audioInstance->Release();
    audioInstance.reset();
}

} // namespace Marovane
