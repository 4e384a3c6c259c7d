/*
 * Plays sounds through SDL_mixer under ids that the caller picks. start() looks up the Source of a
 * path, loaded on first use and kept until the mixer is destroyed, and ties it to a Voice on a
 * channel, on the one stream or nowhere; the later calls find that voice by its id. A voice holds
 * its channel until stop() or takeFinished() removes it, even when its sound has ended, so
 * channels come free only through those two.
 */
#include "desktop/shell/mixer.h"

#include <bitset>
#include <cmath>

#include "engine/io/log.h"

namespace desktop {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kSpeakers = 2;
constexpr int kBufferSamples = 1024;
constexpr Sint64 kLargestDecodedFile = 128 * 1024;
constexpr int kForever = -1;

}  // namespace

std::unique_ptr<Mixer> Mixer::open() {
  if (Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, kSpeakers, kBufferSamples) != 0) {
    engine::logFormat("Playing without sound: %s", Mix_GetError());
    return nullptr;
  }
  Mix_AllocateChannels(kChannels);
  return std::unique_ptr<Mixer>(new Mixer);
}

Mixer::~Mixer() {
  // Chunks and streams must be freed while the device is open; left to the members' own
  // destruction, they would go after Mix_CloseAudio().
  sources_.clear();
  Mix_CloseAudio();
  Mix_Quit();
}

const Mixer::Source& Mixer::sourceOf(const std::string& path) {
  // A file that could not be loaded keeps its empty entry, so it is not tried again. Entries of a
  // std::map stay in place as others are added, which keeps the Source pointers in voices_ valid.
  const auto [entry, isNew] = sources_.try_emplace(path);
  Source& source = entry->second;
  if (!isNew) return source;
  source.file.reset(SDL_RWFromFile(path.c_str(), "rb"));
  if (!source.file) return source;
  if (SDL_RWsize(source.file.get()) > kLargestDecodedFile) {
    source.stream.reset(Mix_LoadMUS_RW(source.file.get(), SDL_FALSE));
  } else {
    source.chunk.reset(Mix_LoadWAV_RW(source.file.get(), SDL_FALSE));
  }
  // A stream reads its file while it plays; a decoded chunk no longer needs it.
  if (!source.stream) source.file.reset();
  return source;
}

int Mixer::claimChannel(const Source& source) {
  std::bitset<kNowhere + 1> taken;
  for (auto& [id, voice] : voices_) {
    // The old stream's voice loses its hold here, or stopping it later would silence the new
    // stream.
    if (source.stream && voice.channel == kStream) voice.channel = kNowhere;
    taken.set(voice.channel);
  }
  if (source.stream) return kStream;
  for (int channel = 0; channel < kChannels; ++channel) {
    if (!taken[channel]) return channel;
  }
  return kNowhere;
}

bool Mixer::start(int id, const std::string& path, bool loop, float volume) {
  const Source& source = sourceOf(path);
  if (!source.isUsable()) return false;
  const Voice voice{&source, claimChannel(source), loop};
  voices_[id] = voice;
  // Before play(), so that the sound does not begin at the level the channel's last sound had.
  setVolume(id, volume);
  voice.play();
  return true;
}

void Mixer::Voice::play() const {
  // The two calls count differently: one round is 0 repeats for a channel but 1 play for music.
  if (channel < kChannels) Mix_PlayChannel(channel, source->chunk.get(), loop ? kForever : 0);
  if (channel == kStream) {
    Mix_PlayMusic(source->stream.get(), loop ? kForever : 1);
    Mix_ResumeMusic();  // the stream before may have been paused
  }
}

bool Mixer::Voice::isPlaying() const {
  if (channel < kChannels) return Mix_Playing(channel);
  return channel == kStream && Mix_PlayingMusic();
}

void Mixer::stop(int id) {
  // The id must belong to a current voice, since an unknown one yields an empty node with nothing
  // to read.
  const int channel = voices_.extract(id).mapped().channel;
  if (channel < kChannels) Mix_HaltChannel(channel);
  if (channel == kStream) Mix_HaltMusic();
}

void Mixer::setPaused(int id, bool paused) {
  const int channel = voices_.at(id).channel;
  if (channel < kChannels) paused ? Mix_Pause(channel) : Mix_Resume(channel);
  if (channel == kStream) paused ? Mix_PauseMusic() : Mix_ResumeMusic();
}

void Mixer::setVolume(int id, float volume) {
  const int channel = voices_.at(id).channel;
  const int level = static_cast<int>(std::lround(volume * MIX_MAX_VOLUME));
  if (channel < kChannels) Mix_Volume(channel, level);
  if (channel == kStream) Mix_VolumeMusic(level);
}

// The device cannot change its mind about a playing sound. One that is to loop after all starts again
// when it ends; one that is to loop no more starts its last round now.
void Mixer::setLoop(int id, bool loop) {
  Voice& voice = voices_.at(id);
  const bool stopsLooping = voice.loop && !loop;
  voice.loop = loop;
  if (stopsLooping) voice.play();
}

std::vector<int> Mixer::takeFinished() {
  std::vector<int> finished;
  for (const auto& [id, voice] : voices_) {
    if (voice.loop && !voice.isPlaying()) voice.play();
    // A crowded-out voice never plays, so it is reported here even if it loops. A paused one still
    // counts as playing.
    if (!voice.isPlaying()) finished.push_back(id);
  }
  for (const int id : finished) voices_.erase(id);
  return finished;
}

}  // namespace desktop
