/*
 * Writes a log line for a call and then passes it to the wrapped instance through the base class,
 * whose Target is the source owned here. The line comes first, so it appears even if the call then
 * fails, and it shows the request but not the answer. StopAndRelease is not overridden, but it
 * shows up as a Stop line followed by a Release line.
 */
#include "game/core/audio/LoggingAudioInstance.h"

#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"

namespace Marovane {

LoggingAudioInstance::LoggingAudioInstance(std::string name, std::unique_ptr<IAudioInstance> source)
    : name(std::move(name)), source(std::move(source)) {}

void LoggingAudioInstance::AttachTo(const Transform& transform) {
    Log::Info("{}: AttachTo({} (Transform))", name, transform.Owner().Name());
    // The call is qualified with the base class, here and in the other methods; unqualified, it
    // would call this override again without end.
    ForwardingAudioInstance::AttachTo(transform);
}

void LoggingAudioInstance::SetPosition(const Vec3& position) {
    Log::Info("{}: SetPosition('({:.2f}, {:.2f}, {:.2f})')", name, position.x, position.y, position.z);
    ForwardingAudioInstance::SetPosition(position);
}

bool LoggingAudioInstance::SetParameter(std::string_view parameter, float value) {
    // Rounded to two decimals for the log only: 0.126 is shown as 0.13, and the source still gets
    // 0.126.
    Log::Info("{}: SetParameter('{}', {:.2f})", name, parameter, value);
    return ForwardingAudioInstance::SetParameter(parameter, value);
}

bool LoggingAudioInstance::GetParameter(std::string_view parameter, float& value) const {
    Log::Info("{}: GetParameter('{}')", name, parameter);
    return ForwardingAudioInstance::GetParameter(parameter, value);
}

float LoggingAudioInstance::GetPosition() const {
    Log::Info("{}: GetPosition()", name);
    return ForwardingAudioInstance::GetPosition();
}

void LoggingAudioInstance::Play() {
    Log::Info("{}: Play()", name);
    ForwardingAudioInstance::Play();
}

void LoggingAudioInstance::Pause() {
    Log::Info("{}: Pause()", name);
    ForwardingAudioInstance::Pause();
}

void LoggingAudioInstance::UnPause() {
    Log::Info("{}: UnPause()", name);
    ForwardingAudioInstance::UnPause();
}

void LoggingAudioInstance::Stop(bool immediately) {
    Log::Info("{}: Stop('{}')", name, immediately ? "True" : "False");
    ForwardingAudioInstance::Stop(immediately);
}

void LoggingAudioInstance::Release() {
    Log::Info("{}: Release()", name);
    ForwardingAudioInstance::Release();
}

} // namespace Marovane
