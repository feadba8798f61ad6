#include "game/core/audio/LoggingAudioInstance.h"

#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"

namespace Marovane {

LoggingAudioInstance::LoggingAudioInstance(std::string name, std::unique_ptr<IAudioInstance> source)
    : name(std::move(name)), source(std::move(source)) {}

bool LoggingAudioInstance::IsPlaying() const {
    return source->IsPlaying();
}

bool LoggingAudioInstance::IsPaused() const {
    return source->IsPaused();
}

bool LoggingAudioInstance::IsStopped() const {
    return source->IsStopped();
}

void LoggingAudioInstance::AttachTo(const Transform& transform) {
    Log::Info("{}: AttachTo({} (Transform))", name, transform.Owner().Name());
    source->AttachTo(transform);
}

void LoggingAudioInstance::SetPosition(const Vec3& position) {
    Log::Info("{}: SetPosition('({:.2f}, {:.2f}, {:.2f})')", name, position.x, position.y, position.z);
    source->SetPosition(position);
}

bool LoggingAudioInstance::SetParameter(std::string_view parameter, float value) {
    Log::Info("{}: SetParameter('{}', {:.2f})", name, parameter, value);
    return source->SetParameter(parameter, value);
}

bool LoggingAudioInstance::GetParameter(std::string_view parameter, float& value) const {
    Log::Info("{}: GetParameter('{}')", name, parameter);
    return source->GetParameter(parameter, value);
}

float LoggingAudioInstance::GetPosition() const {
    Log::Info("{}: GetPosition()", name);
    return source->GetPosition();
}

void LoggingAudioInstance::Play() {
    Log::Info("{}: Play()", name);
    source->Play();
}

void LoggingAudioInstance::Pause() {
    Log::Info("{}: Pause()", name);
    source->Pause();
}

void LoggingAudioInstance::UnPause() {
    Log::Info("{}: UnPause()", name);
    source->UnPause();
}

void LoggingAudioInstance::Stop(bool immediately) {
    Log::Info("{}: Stop('{}')", name, immediately ? "True" : "False");
    source->Stop(immediately);
}

void LoggingAudioInstance::Release() {
    Log::Info("{}: Release()", name);
    source->Release();
}

} // namespace Marovane
