/*
 * Plays clips through OpenAL on a fixed pool of sources, whose names serve as channels. start()
 * takes one from the idle list, release() puts it on the ending list, and the next start() moves
 * those that have stopped back to idle. A clip's samples are uploaded at its first start and kept
 * until the state is destroyed. Callers must not use a channel after releasing it, since it may by
 * then play another clip.
 */
#include "platform/audio/speakers.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <cstdlib>
#include <map>

namespace korvanta::inline audio {

namespace {

constexpr int channelCount = 64;
constexpr float loudestGain = 8;

// The library's filters are shelves at two fixed frequencies. A cut-off becomes the gain that a two-pole filter would
// have at that frequency.
constexpr float highShelfHz = 5000, lowShelfHz = 250;

// The gain is 1 at ratio 0, 0.71 at ratio 1, where the cut-off itself lies, and 0.24 at ratio 2,
// an octave beyond.
float twoPoleGain(float ratio) { return 1 / std::sqrt(1 + square(square(ratio))); }

} // namespace

struct Speakers::State {
    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
    ALuint filter = 0;
    std::vector<ALuint> sources, idle, ending;
    std::map<AudioClipPtr, ALuint> buffers;

    bool open(std::vector<ALCint> attributes) {
        // OpenAL reads name and value pairs up to a closing 0, so the callers' pairs must come
        // first.
        attributes.insert(attributes.end(), {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, ALC_HRTF_SOFT, ALC_FALSE, 0});
        context = device ? alcCreateContext(device, attributes.data()) : nullptr;
        if (!context || !alcMakeContextCurrent(context)) return false;
        // The gain that callers pass is final, so a position gives direction and no loss over
        // distance.
        alDistanceModel(AL_NONE);
        alGenFilters(1, &filter);
        alFilteri(filter, AL_FILTER_TYPE, AL_FILTER_BANDPASS);
        sources.resize(channelCount);
        alGenSources(channelCount, sources.data());
        // A source's maximum gain is 1 unless set, which would cap louder voicings.
        for (const ALuint source : sources) alSourcef(source, AL_MAX_GAIN, loudestGain);
        idle = sources;
        return alGetError() == AL_NO_ERROR;
    }

    ~State() {
        if (context) {
            // Sources go first, because a buffer still attached to one cannot be deleted.
            alDeleteSources(static_cast<ALsizei>(sources.size()), sources.data());
            for (const auto& [clip, buffer] : buffers) alDeleteBuffers(1, &buffer);
            alDeleteFilters(1, &filter);
            alcMakeContextCurrent(nullptr);
            alcDestroyContext(context);
        }
        if (device) alcCloseDevice(device);
    }

    ALuint bufferOf(const AudioClipPtr& clip) {
        ALuint& buffer = buffers[clip];
        // The map gives a new clip 0, which is never the name of a generated buffer.
        if (buffer == 0) {
            const std::vector<std::int16_t>& samples = clip->samples();
            alGenBuffers(1, &buffer);
            alBufferData(buffer, AL_FORMAT_MONO16, samples.data(),
                         static_cast<ALsizei>(samples.size() * sizeof(std::int16_t)), AudioClip::sampleRate);
        }
        return buffer;
    }

    void collectEnded() {
        std::erase_if(ending, [this](ALuint source) {
            ALint playing = 0;
            alGetSourcei(source, AL_SOURCE_STATE, &playing);
            if (playing != AL_PLAYING) idle.push_back(source);
            return playing != AL_PLAYING;
        });
    }
};

Speakers::Speakers(std::unique_ptr<State> opened) : state(std::move(opened)) {}

Speakers::~Speakers() = default;

std::unique_ptr<Speakers> Speakers::openDevice() {
    // The last 0 keeps a level that the user has already set.
    setenv("ALSOFT_LOGLEVEL", "0", 0); // Having no device is no error here.
    auto state = std::make_unique<State>();
    state->device = alcOpenDevice(nullptr);
    return std::unique_ptr<Speakers>(state->open({}) ? new Speakers(std::move(state)) : nullptr);
}

std::unique_ptr<Speakers> Speakers::openLoopback() {
    auto state = std::make_unique<State>();
    state->device = alcLoopbackOpenDeviceSOFT(nullptr);
    const bool opened = state->open({ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT,
                                     ALC_FREQUENCY, AudioClip::sampleRate});
    return std::unique_ptr<Speakers>(opened ? new Speakers(std::move(state)) : nullptr);
}

Speakers::Channel Speakers::start(const AudioClipPtr& clip, float seconds, const Voicing& voicing) {
    state->collectEnded();
    if (state->idle.empty()) return noChannel;
    const Channel channel = state->idle.back();
    state->idle.pop_back();
    // Needs a source that is not playing, which collectEnded() has made sure of.
    alSourcei(channel, AL_BUFFER, static_cast<ALint>(state->bufferOf(clip)));
    update(channel, voicing);
    alSourcef(channel, AL_SEC_OFFSET, seconds);
    alSourcePlay(channel);
    return channel;
}

void Speakers::update(Channel channel, const Voicing& voicing) {
    alSourcef(channel, AL_GAIN, clamp(voicing.gain, 0, loudestGain));
    alSourcef(channel, AL_PITCH, clamp(voicing.pitch, 0.01f, 8));
    alSourcei(channel, AL_LOOPING, voicing.loop);
    // The library's listener faces -Z.
    alSource3f(channel, AL_POSITION, voicing.direction.x, voicing.direction.y, -voicing.direction.z);
    // A low-pass at 2500 Hz gives the ratio 5000 / 2500 = 2 and so a gain of 0.24.
    alFilterf(state->filter, AL_BANDPASS_GAINHF,
              voicing.lowPassHz > 0 ? twoPoleGain(highShelfHz / voicing.lowPassHz) : 1);
    // A deeper low shelf would reach so far up that nothing of the sound is left.
    alFilterf(state->filter, AL_BANDPASS_GAINLF, std::max(twoPoleGain(voicing.highPassHz / lowShelfHz), 0.05f));
    // Attaching copies the filter's settings, so one filter serves all channels and a change must
    // be attached again to be heard.
    alSourcei(channel, AL_DIRECT_FILTER, static_cast<ALint>(state->filter));
}

void Speakers::release(Channel channel, bool letEnd) {
    // A looping source would never stop by itself and so never come back to the idle list.
    alSourcei(channel, AL_LOOPING, AL_FALSE);
    if (!letEnd) alSourceStop(channel);
    state->ending.push_back(channel);
}

std::vector<Vec2> Speakers::listen(float seconds) {
    std::vector<Vec2> frames(static_cast<std::size_t>(roundToInt(seconds * AudioClip::sampleRate)));
    alcRenderSamplesSOFT(state->device, frames.data(), static_cast<ALCsizei>(frames.size()));
    return frames;
}

} // namespace korvanta::inline audio
