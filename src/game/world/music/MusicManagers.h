#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/base/Random.h"

// Two simple players of plain clips, for a corner of a scene. The game's own music is the jukebox's.

namespace Marovane::World {

/// Plays one of its songs at random, never the same twice, with a pause after each. Its times are real seconds.
class AmbientMusicManager final : public Component {
public:
    void PlayMusic();

    /// Mutes, or undoes that.
    void MuteMusic();

    static void Describe(TypeBuilder<AmbientMusicManager>& type);

private:
    void OnStart() override;
    void WaitForNextSong();
    Routine PauseAndPlay();

    Handle<AudioSource> musicSource;
    std::vector<Ref<AudioClip>> songs;
    std::string mainSnapshot = "Main";
    std::string musicSnapshot = "MusicInFront";
    float musicVolume = 1.0f;
    float minTime = 0.0f;
    float maxTime = 0.0f;

    int currentMusic = 0;
    RoutineHandle waiting;

    /// Its own, so that its pauses, which begin with the scene, leave the game's shared sequence as it was.
    Random random{0x6368696D6573};
};

/// Plays the song that it is asked for, after fading out the one before and, if wanted, after an intro.
class JukeboxMusicManager final : public Component {
public:
    /// The one created last, if it still exists.
    static JukeboxMusicManager* Instance();

    void PlayMusic(Ref<AudioClip> song, float volume);

    /// One of the intros is picked at random.
    void PlayMusicWithIntro(std::vector<Ref<AudioClip>> intro, Ref<AudioClip> song, float volume);
    void StopMusic();

    /// At once, with no fade.
    void StartMusic(Ref<AudioClip> song, float volume);

    static void Describe(TypeBuilder<JukeboxMusicManager>& type);

private:
    void OnCreate() override;
    Routine Play(Ref<AudioClip> song, float volume);
    Routine PlayWithIntro(std::vector<Ref<AudioClip>> intro, Ref<AudioClip> song, float volume);
    Routine Stop();
    Routine AwaitStop();
    Routine FadeOut();

    Handle<AudioSource> musicSource;
    Handle<AudioSource> introSource;
    float fadeSpeed = 1.0f; ///< Volume a second.

    RoutineHandle stopping;
    RoutineHandle musicWithIntro;
    bool playingMusicWithIntro = false;
};

} // namespace Marovane::World
