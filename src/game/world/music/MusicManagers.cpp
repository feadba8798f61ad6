/*
 * Plays plain clips in two separate ways. The ambient player loops: PauseAndPlay waits out the
 * current clip and a random pause, then calls PlayMusic, which starts a song and the next wait.
 * The other player starts a routine for each request. Its routines share two audio sources, the
 * `stopping` handle and the flag `playingMusicWithIntro`; a request waits for a running stop,
 * fades out what is heard, then plays.
 */
#include "game/world/music/MusicManagers.h"

#include "engine/audio/AudioSystem.h"
#include "engine/base/Global.h"
#include "engine/base/Random.h"
#include "engine/base/Time.h"

namespace Marovane::World {
namespace {

void MoveToSnapshot(const std::string& snapshot) {
    constexpr float seconds = 5.0f;
    AudioSystem::Get().Initialize();
    AudioSystem::Get().GetMixer().TransitionTo(snapshot, seconds);
}

std::string NameOf(const Ref<AudioClip>& song) {
    return song ? song->Name() : "";
}

} // namespace

void AmbientMusicManager::OnStart() {
    WaitForNextSong();
    musicSource->volume = musicVolume;
}

void AmbientMusicManager::WaitForNextSong() {
    // Keeps a single countdown alive. PlayMusic can also be called from outside, and a wait left
    // over from before would then start another song too early.
    waiting.Stop();
    waiting = StartCoroutine(PauseAndPlay());
}

Routine AmbientMusicManager::PauseAndPlay() {
    // Play() does not wait for the clip to end, so its length is waited out here. A source with no
    // clip yet goes straight to the random pause.
    if (musicSource->clip) {
        co_await WaitRealSeconds{musicSource->clip->Length()};
        MoveToSnapshot(mainSnapshot);
    }

    co_await WaitRealSeconds{random.Range(minTime, maxTime)};
    PlayMusic();
}

void AmbientMusicManager::PlayMusic() {
    // With no songs the loop ends here, since no further wait is started.
    if (songs.empty() || !musicSource)
        return;

    const auto count = static_cast<int>(songs.size());
    // A step of 1 to count - 1 cannot land on the same song: with 4 songs and song 2 playing,
    // steps 1, 2 and 3 give 3, 0 and 1. A single song gives 0 each time and so repeats.
    currentMusic = (currentMusic + random.Range(1, count)) % count;
    musicSource->clip = songs[currentMusic];
    musicSource->Play();

    if (musicSource->volume != 0.0f)
        MoveToSnapshot(musicSnapshot);
    WaitForNextSong();
}

void AmbientMusicManager::MuteMusic() {
    Log::Info("Click mute music button.");
    // The volume itself is the mute state; the clip plays on in silence and the wait for the next
    // song is left alone.
    const bool mutes = musicSource->volume != 0.0f;
    musicSource->volume = mutes ? 0.0f : musicVolume;
    Log::Info("Music {0}, it should be {1} and is {1}.", mutes ? "mute" : "unmute", musicSource->volume);
}

void AmbientMusicManager::Describe(TypeBuilder<AmbientMusicManager>& type) {
    type.Field("musicSource", &AmbientMusicManager::musicSource).Required();
    type.Field("songs", &AmbientMusicManager::songs);
    type.Field("mainSnapshot", &AmbientMusicManager::mainSnapshot);
    type.Field("musicSnapshot", &AmbientMusicManager::musicSnapshot);
    type.Field("musicVolume", &AmbientMusicManager::musicVolume);
    type.Field("minTime", &AmbientMusicManager::minTime);
    type.Field("maxTime", &AmbientMusicManager::maxTime);
    type.Method("PlayMusic", &AmbientMusicManager::PlayMusic);
    type.Method("MuteMusic", &AmbientMusicManager::MuteMusic);
}

JukeboxMusicManager* JukeboxMusicManager::Instance() {
    return Global<Handle<JukeboxMusicManager>>().Get();
}

void JukeboxMusicManager::OnCreate() {
    Global<Handle<JukeboxMusicManager>>() = this;
}

void JukeboxMusicManager::PlayMusic(Ref<AudioClip> song, float volume) {
    // Makes an intro that is sounding now end without going on to its song.
    playingMusicWithIntro = false;
    StartCoroutine(Play(std::move(song), volume));
}

void JukeboxMusicManager::PlayMusicWithIntro(std::vector<Ref<AudioClip>> intro, Ref<AudioClip> song,
                                             float volume) {
    playingMusicWithIntro = true;
    // The flag is true again for the new intro, so an old routine left running would pass its
    // check and start its own song.
    musicWithIntro.Stop();
    musicWithIntro = StartCoroutine(PlayWithIntro(std::move(intro), std::move(song), volume));
}

void JukeboxMusicManager::StopMusic() {
    playingMusicWithIntro = false;
    stopping = StartCoroutine(Stop());
}

void JukeboxMusicManager::StartMusic(Ref<AudioClip> song, float volume) {
    musicSource->clip = std::move(song);
    musicSource->volume = volume;
    musicSource->Play();
}

Routine JukeboxMusicManager::Play(Ref<AudioClip> song, float volume) {
    Log::Info("MusicManager: Trying to play {} without intro", NameOf(song));
    co_await AwaitStop();
    // The fade comes after this check, so a null song leaves the current music playing.
    if (!song)
        co_return Log::Warning(
            "MusicManager: Tried to play music but there is no song assigned to the starter");

    co_await FadeOut();
    StartMusic(song, volume);
    Log::Info("MusicManager: Started {} without intro", song->Name());
}

Routine JukeboxMusicManager::PlayWithIntro(std::vector<Ref<AudioClip>> intro, Ref<AudioClip> song,
                                           float volume) {
    Log::Info("MusicManager: Trying to play {} with intro", NameOf(song));
    co_await AwaitStop();
    if (!song || intro.empty())
        co_return Log::Warning(
            "MusicManager: Tried to play music with intro but there was no music assigned");

    co_await FadeOut();
    musicSource->Stop();
    introSource->Stop();
    Log::Info("MusicManager: Made sure no music is playing");

    musicSource->clip = song;
    introSource->clip = intro[Random::Shared().Range(0, static_cast<int>(intro.size()))];
    // The music source is silent until StartMusic but needs its volume now: FadeOut runs while
    // this volume is above 0, so at 0 the intro would not be faded.
    musicSource->volume = introSource->volume = volume;
    AudioClip::Preload(song);
    AudioClip::Preload(introSource->clip);
    co_await NextFrame{};

    introSource->Play();
    co_await WaitSeconds{introSource->clip->Length()};
    if (!playingMusicWithIntro)
        co_return Log::Info("MusicManager: Prevented music after intro from playing");

    StartMusic(song, volume);
    Log::Info("MusicManager: Playing {} after intro", song->Name());
}

Routine JukeboxMusicManager::Stop() {
    Log::Info("MusicManager: Stopping music");
    co_await FadeOut();
    musicSource->Stop();
    Log::Info("MusicManager: Music stopped");
}

// Without this wait, a running Stop would see the new song's volume above 0, go on fading it and
// then stop it.
Routine JukeboxMusicManager::AwaitStop() {
    if (!stopping.IsRunning())
        co_return;

    Log::Info("MusicManager: Waiting for music to stop");
    co_await stopping;
}

// Lowers both sources but watches the music's volume alone. From 0.5 at a `fadeSpeed` of 1 it
// takes about half a second; from 0 it ends at once.
Routine JukeboxMusicManager::FadeOut() {
    while (musicSource->volume > 0.0f) {
        for (const auto& source : {musicSource, introSource})
            source->volume = MoveTowards(source->volume, 0.0f, fadeSpeed * Time::Delta());
        co_await NextFrame{};
    }
}

void JukeboxMusicManager::Describe(TypeBuilder<JukeboxMusicManager>& type) {
    type.Field("musicSource", &JukeboxMusicManager::musicSource).Required();
    type.Field("introSource", &JukeboxMusicManager::introSource).Required();
    // At a speed of 0 FadeOut would loop for ever, so the range starts above it.
    type.Field("fadeSpeed", &JukeboxMusicManager::fadeSpeed).Range(0.001f, 1000.0f);
    type.Method("PlayMusic", &JukeboxMusicManager::PlayMusic);
    type.Method("PlayMusicWithIntro", &JukeboxMusicManager::PlayMusicWithIntro);
    type.Method("StopMusic", &JukeboxMusicManager::StopMusic);
    type.Method("StartMusic", &JukeboxMusicManager::StartMusic);
}

} // namespace Marovane::World
