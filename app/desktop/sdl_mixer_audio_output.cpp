/*
 * Plays clips by giving each sound a voice number and a mixer channel. Two tables tie them
 * together: channelOfVoice_ finds a voice's channel, and voiceOnChannel_ remembers which voice
 * last used a channel so that its entry can be dropped on reuse. Voices that end by themselves
 * stay in both tables until then. Before Open succeeds, Play returns 0 and starts nothing.
 */
#include "desktop/sdl_mixer_audio_output.h"

#include <SDL2/SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "platform/content/content_library.h"
#include "platform/log/debug_log.h"

namespace bistro {
namespace {

constexpr int kChannels = 2;
constexpr int kChunkSize = 1024;  // samples per mix: short enough for a click to feel immediate
constexpr int kFirstVoiceChannels = 16;

int MixerVolume(float volume) {
  return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

}  // namespace

void SdlMixerAudioOutput::ChunkFree::operator()(Mix_Chunk* chunk) const {
  Mix_FreeChunk(chunk);
}

SdlMixerAudioOutput::~SdlMixerAudioOutput() {
  if (!open_) return;
  // Playing channels read the clips' memory, so they stop before the clips are freed; the clips go
  // before the device closes, which the members' own destruction would be too late for.
  Mix_HaltChannel(-1);
  clips_.clear();
  Mix_CloseAudio();
}

bool SdlMixerAudioOutput::Open(std::string& error) {
  if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, kChannels, kChunkSize) != 0) {
    error = Mix_GetError();
    return false;
  }
  open_ = true;
  // The table has one entry per allocated channel; 0 means no voice, as voice numbers start at 1.
  voiceOnChannel_.assign(Mix_AllocateChannels(kFirstVoiceChannels), 0);
  return true;
}

platform::AudioOutput::VoiceId SdlMixerAudioOutput::Play(const std::string& clip, float volume,
                                                         bool loop) {
  Mix_Chunk* chunk = open_ ? Clip(clip) : nullptr;
  if (!chunk) return 0;
  const int channel = FreeChannel();
  Mix_Volume(channel, MixerVolume(volume));  // before it starts, so nothing plays too loud
  if (Mix_PlayChannel(channel, chunk, loop ? -1 : 0) < 0) return 0;
  // If voice 5 ended on channel 2 and voice 9 starts there, keeping 5 would make Stop(5) silence
  // voice 9. Erasing 0 does nothing.
  channelOfVoice_.erase(voiceOnChannel_[channel]);  // that voice ended and lost its channel
  const VoiceId voice = nextVoice_++;
  voiceOnChannel_[channel] = voice;
  channelOfVoice_[voice] = channel;
  return voice;
}

void SdlMixerAudioOutput::Stop(VoiceId voice) {
  const int channel = ChannelOf(voice);
  // Unknown, stopped and displaced voices have no channel and are ignored.
  if (channel < 0) return;
  Mix_HaltChannel(channel);
  voiceOnChannel_[channel] = 0;
  channelOfVoice_.erase(voice);
}

void SdlMixerAudioOutput::SetVolume(VoiceId voice, float volume) {
  if (const int channel = ChannelOf(voice); channel >= 0) Mix_Volume(channel, MixerVolume(volume));
}

bool SdlMixerAudioOutput::IsPlaying(VoiceId voice) const {
  const int channel = ChannelOf(voice);
  return channel >= 0 && Mix_Playing(channel) != 0;
}

Mix_Chunk* SdlMixerAudioOutput::Clip(const std::string& clip) {
  if (auto it = clips_.find(clip); it != clips_.end()) return it->second.get();
  const auto file = platform::ContentLibrary::Folder().Resolve(clip);
  Chunk chunk(file ? Mix_LoadWAV(file->string().c_str()) : nullptr);
  if (!chunk) {
    platform::DebugLog::Warning("cannot play the sound \"" + clip +
                                "\": " + (file ? Mix_GetError() : "it leaves the content folder"));
  }
  // A failed load is stored too, so the file is not tried again and the warning appears once per
  // name.
  return clips_.emplace(clip, std::move(chunk)).first->second.get();
}

// A channel that plays nothing; when all are busy the mixer gets twice as many.
int SdlMixerAudioOutput::FreeChannel() {
  if (const int idle = Mix_GroupAvailable(-1); idle >= 0) return idle;
  // The old count is the index of the first new channel: with 16 busy channels there are 32
  // afterwards and 16 is returned. The table grows with them, since Play indexes it by channel.
  const int first = static_cast<int>(voiceOnChannel_.size());
  voiceOnChannel_.resize(Mix_AllocateChannels(first * 2), 0);
  return first;
}

int SdlMixerAudioOutput::ChannelOf(VoiceId voice) const {
  auto it = channelOfVoice_.find(voice);
  return it == channelOfVoice_.end() ? -1 : it->second;
}

}  // namespace bistro
