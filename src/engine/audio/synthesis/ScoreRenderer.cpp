/*
 * Renders a score offline by feeding timed key presses and releases to FluidSynth. The events of
 * all parts are gathered into one list and sorted by frame. Rendering then alternates between
 * recording up to an event's frame and applying that event, so each change is heard from exactly
 * that frame on. A part's index serves as its MIDI channel throughout. Seat has to succeed before
 * anything is played or recorded, because it is where a synthesizer that could not be created is
 * noticed.
 */
#include "engine/audio/synthesis/ScoreRenderer.h"

#include "engine/audio/synthesis/Notation.h"
#include "engine/base/Random.h"

#include <fluidsynth.h>

#include <algorithm>
#include <array>
#include <memory>
#include <mutex>

namespace Engine {
namespace {

constexpr int volumeControl = 7;
constexpr int panControl = 10;
constexpr int reverbControl = 91;
constexpr int percussionBank = 128;

struct KeyEvent {
    std::size_t frame;
    int channel;
    int key;
    int velocity; ///< 0 lets the key go.
};

// Repeats the part's phrase until the score is filled. At a tempo of 120, a phrase of 4 beats
// lasts 2 seconds, so in a score of 6 seconds it starts at 0, 2 and 4.
void AddKeyEvents(std::vector<KeyEvent>& events, const Score& score, int channel, double scoreSeconds) {
    const ScorePart& part = score.parts[channel];
    const Phrase phrase = ParseNotation(part.notes, score.beatsPerBar);
    if (phrase.notes.empty())
        return;

    const double beatSeconds = 60.0 / score.tempo;
    // The offsets are sums of rounded numbers and may land a hair before the end. Without this
    // margin such an offset would start one pass too many.
    const double lastStart = scoreSeconds - 1e-4;
    // Seeding with the channel gives each part its own scatter, and the same scatter every time
    // the score is rendered.
    Random dice(channel);

    for (double offset = 0.0; offset < lastStart; offset += phrase.beats * beatSeconds) {
        for (const Note& note : phrase.notes) {
            const double written = offset + note.beat * beatSeconds;
            // Leaving the loop here relies on the notes being in order of their beats.
            if (written >= lastStart)
                break;

            const double lateness = score.looseness * dice.Value();
            const double start = written + lateness + static_cast<double>(part.strum) * note.placeInChord;
            // The end is counted from the written time, so lateness and strumming do not push it
            // back. The cap leaves 1.5 of the 2.5 ring-out seconds for the sound to die away.
            const double end = std::min(written + note.length * beatSeconds * part.ring, scoreSeconds + 1.0);
            const int key = std::clamp(note.key + part.transpose, 0, 127);
            const int velocity = note.velocity + dice.Range(-4, 5);

            events.push_back({Samples::FramesIn(start), channel, key, velocity});
            // A key is held for at least 20 milliseconds. A very short or heavily strummed note
            // could otherwise be released before it is struck, which would upset the count in
            // Play.
            events.push_back({Samples::FramesIn(std::max(end, start + 0.02)), channel, key, 0});
        }
    }
}

std::vector<KeyEvent> KeyEventsOf(const Score& score, double scoreSeconds) {
    std::vector<KeyEvent> events;
    for (int channel = 0; channel < std::ssize(score.parts); ++channel)
        AddKeyEvents(events, score, channel, scoreSeconds);

    // Stability matters when a note ends on the frame where the same key is struck again in its
    // part: the release was added first and has to stay first.
    std::ranges::stable_sort(events, {}, &KeyEvent::frame);
    return events;
}

/// FluidSynth would otherwise probe the sound cards and write to the terminal.
void QuietenFluidSynth() {
    // The list ends at its first null, so this registers no drivers at all.
    const char* noDrivers[] = {nullptr};
    fluid_audio_driver_register(noDrivers);
    for (int level = 0; level < LAST_LOG_LEVEL; ++level)
        fluid_set_log_function(level, nullptr, nullptr);
}

// Owns one synthesizer with its settings, and counts how many notes hold each key down.
class Orchestra {
public:
    Orchestra() {
        static std::once_flag quietened;
        // Drivers and log functions belong to the whole process, so they are set once even when
        // several threads render at the same time.
        std::call_once(quietened, QuietenFluidSynth);

        settings.reset(new_fluid_settings());
        fluid_settings_setnum(settings.get(), "synth.sample-rate", sampleRate);
        fluid_settings_setint(settings.get(), "synth.lock-memory", 0);
        fluid_settings_setint(settings.get(), "synth.chorus.active", 0);
        fluid_settings_setnum(settings.get(), "synth.reverb.room-size", 0.6);
        fluid_settings_setnum(settings.get(), "synth.reverb.damp", 0.4);
        fluid_settings_setnum(settings.get(), "synth.reverb.width", 0.9);
        synth.reset(new_fluid_synth(settings.get()));
    }

    bool Seat(const Score& score, const std::filesystem::path& soundFont) {
        const int font = synth ? fluid_synth_sfload(synth.get(), soundFont.c_str(), 0) : FLUID_FAILED;
        if (font == FLUID_FAILED)
            return false;

        for (int channel = 0; channel < std::ssize(score.parts); ++channel) {
            const ScorePart& part = score.parts[channel];
            const int bank = part.percussion ? percussionBank : 0;
            fluid_synth_program_select(synth.get(), channel, font, bank, part.instrument);
            SetControl(channel, volumeControl, part.volume);
            // Moves the range from -1 to 1 onto 0 to 1, which SetControl spreads over 0 to 127.
            // The middle, 0, becomes 63.5 and is rounded to 64.
            SetControl(channel, panControl, 0.5f + 0.5f * part.pan);
            SetControl(channel, reverbControl, score.reverb);
        }
        return true;
    }

    void Play(const KeyEvent& event) {
        // A key that is struck again while it rings is let go with its last note, not its first.
        int& holds = keyHolds[event.channel][event.key];
        holds += event.velocity > 0 ? 1 : -1;
        // Two overlapping notes on one key take the count through 1, 2, 1 and 0: both presses are
        // sent, but only the second release. A note-on with velocity 0 is a release in MIDI.
        if (event.velocity > 0 || holds == 0)
            fluid_synth_noteon(synth.get(), event.channel, event.key, event.velocity);
    }

    void RecordUntil(std::size_t frame, Samples& samples) {
        const std::size_t recorded = samples.FrameCount();
        // Several events can share a frame. Going on would then ask for no frames, or shrink the
        // buffer if the frame lay behind.
        if (frame <= recorded)
            return;

        samples.values.resize(frame * 2);
        float* const output = samples.values.data() + recorded * 2;
        // Left and right go to the same buffer, starting at values 0 and 1 and each advancing by
        // 2, which interleaves them.
        fluid_synth_write_float(synth.get(), static_cast<int>(frame - recorded), output, 0, 2, output, 1, 2);
    }

private:
    void SetControl(int channel, int control, float share) {
        fluid_synth_cc(synth.get(), channel, control, static_cast<int>(std::lround(share * 127.0f)));
    }

    // Declared before the synthesizer so that it is destroyed after it, as the synthesizer uses
    // the settings while it lives.
    std::unique_ptr<fluid_settings_t, decltype(&delete_fluid_settings)> settings{nullptr,
                                                                                 delete_fluid_settings};
    std::unique_ptr<fluid_synth_t, decltype(&delete_fluid_synth)> synth{nullptr, delete_fluid_synth};
    // RenderScore calls Score::Seconds first, which throws when there are more than mostParts
    // parts, so a channel always has a row here.
    std::array<std::array<int, 128>, Score::mostParts> keyHolds{};
};

} // namespace

std::filesystem::path FindSoundFont() {
    for (const char* path : {"/usr/share/sounds/sf2/TimGM6mb.sf2", "/usr/share/sounds/sf2/default-GM.sf2",
                             "/usr/share/soundfonts/default.sf2"}) {
        std::error_code error;
        // The overload with an error code reports an unreadable path as missing instead of
        // throwing.
        if (std::filesystem::exists(path, error))
            return path;
    }
    return {};
}

std::optional<Samples> RenderScore(const Score& score, const std::filesystem::path& soundFont,
                                   const std::stop_token& stop) {
    const double seconds = score.Seconds();
    const std::size_t frames = Samples::FramesIn(seconds + Score::ringOutSeconds);

    Orchestra orchestra;
    if (!orchestra.Seat(score, soundFont))
        return std::nullopt;

    Samples samples{.channels = 2, .values = {}};
    samples.values.reserve(frames * 2);
    for (const KeyEvent& event : KeyEventsOf(score, seconds)) {
        // Checked before each event, so a stop takes effect after at most the stretch between two
        // events.
        if (stop.stop_requested())
            return std::nullopt;

        orchestra.RecordUntil(event.frame, samples);
        orchestra.Play(event);
    }

    orchestra.RecordUntil(frames, samples);
    samples.EndAt(frames);
    return samples;
}

} // namespace Engine
