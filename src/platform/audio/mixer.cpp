/*
 * Loads sounds, assigns them to numbered channels and moves them on frame by frame. play puts a
 * playback both in channels_, at the slot for its number, and in started_, the list in order of
 * start. advance works on started_: it steps the playbacks, then removes and notifies those that
 * are over. flush works on channels_ and brings the speaker into line, so without a speaker timing
 * and completions still run.
 */
#include "platform/audio/mixer.hpp"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "platform/audio/playback.hpp"
#include "platform/audio/sound_file.hpp"
#include "platform/audio/speaker.hpp"
#include "platform/device/files.hpp"
#include "platform/device/journal.hpp"

namespace zumbelo {

mixer::mixer(runtime& platform) : platform_(platform) {
  const runtime_options& options = platform.options();
  if (!options.headless || options.audio_loopback) {
    speaker_ = speaker::open(channel_count, options.audio_loopback);
  }
  tasks_.listen<system_event>([this](system_event event) {
    if (event.type == system_event_type::suspend) suspended_ = true;
    if (event.type == system_event_type::resume) suspended_ = false;
    // Hands the new state to the speaker at once, without waiting for the next regular flush.
    flush();
  });
}

mixer::~mixer() = default;

std::optional<sound> mixer::load(const std::string& file) {
  if (clips_.contains(file)) return sound{file};
  const auto path = platform_.files().path(file, directory::resource);
  if (!path || !platform_.files().exists(file, directory::resource)) {
    platform_.journal().missing(file);
    return std::nullopt;
  }
  clip& added = clips_[file];
  added.path = *path;
  added.reading = readers_.run([read = *path] { return read_sound_length(read); });
  if (speaker_) speaker_->prepare(*path);
  return sound{file};
}

milliseconds mixer::duration(const sound& loaded) {
  if (!load(loaded.file)) return 0ms;
  clip& found = clips_.at(loaded.file);
  if (!found.length) {
    // Stored even when it is 0ms, so the result is fetched once and an unreadable length is
    // journaled here only once.
    found.length = found.reading.get().value_or(0ms);
    if (found.length == 0ms) platform_.journal().missing(loaded.file);
  }
  return found.length.value_or(0ms);
}

channel mixer::play(const sound& loaded, const play_options& options) {
  const int number = options.channel_number != 0 ? options.channel_number : find_free_channel();
  const milliseconds length = duration(loaded);
  // With no free channel the number is 0, and a file that cannot be loaded has length 0ms; both
  // give an empty channel. Past this test the clip is known to exist.
  if (!is_free(number) || length == 0ms) return {};

  const auto playing =
      std::make_shared<playback>(number, clips_.at(loaded.file).path, length, options);
  channels_.at(number - 1) = playing;
  started_.push_back(playing);
  platform_.journal().record("sound", {{"file", loaded.file},
                                       {"channel", number},
                                       {"volume", options.volume},
                                       {"loops", options.loops},
                                       {"fade_in", options.fade_in.count()}});
  return channel(playing);
}

bool mixer::is_free(int number) const {
  // A playback that is over may still sit in its slot until flush, but channel_at gives an
  // inactive channel for it, so the number can be used again.
  return number >= 1 && number <= channel_count && !channel_at(number);
}

int mixer::find_free_channel() const {
  // Reserved channels are used only when asked for by number: with reserved_ at 2 the search
  // starts at 3.
  for (int number = reserved_ + 1; number <= channel_count; ++number) {
    if (is_free(number)) return number;
  }
  return 0;
}

channel mixer::channel_at(int number) const {
  if (number < 1 || number > channel_count) return {};
  return channel(channels_.at(number - 1));
}

void mixer::stop_all() {
  for (const auto& playing : started_) playing->stop();
}

void mixer::pause_all() {
  for (const auto& playing : started_) playing->paused = true;
}

void mixer::resume_all() {
  for (const auto& playing : started_) playing->paused = false;
}

void mixer::advance() {
  if (suspended_) return;
  if (speaker_) speaker_->age(frame_time);
  for (const auto& playing : started_) playing->advance();

  // Taken out first, because completions start and stop sounds.
  const auto over = std::ranges::stable_partition(
      started_, [](const auto& playing) { return !playing->is_over(); });
  // The copies hold the playbacks alive after the erase, and callbacks that start sounds can grow
  // started_ without disturbing the loop below.
  const std::vector ended(over.begin(), over.end());
  started_.erase(over.begin(), over.end());
  for (const auto& playing : ended) {
    // With the starts, enough to hear a session again from its log.
    if (playing->was_cut())
      platform_.journal().record("sound_stop", {{"channel", playing->number()}});
    playing->completion.notify(platform_);
    playing->completion.clear();
  }
}

void mixer::flush() {
  if (!speaker_) return;
  speaker_->pump();
  for (int voice = 0; voice < channel_count; ++voice) {
    // Voices count from 0 and channels from 1, so voice 0 is channel 1.
    std::shared_ptr<playback>& playing = channels_.at(voice);
    if (!playing) continue;
    if (playing->is_over()) {
      if (suspended_) {
        speaker_->stop(voice);
      } else {
        speaker_->release(voice);
      }
      playing.reset();
    } else {
      playing->sound_on(*speaker_, master_volume_, suspended_);
    }
  }
}

std::vector<float> mixer::render(int frames) {
  flush();
  return speaker_ ? speaker_->render(frames) : std::vector<float>();
}

}  // namespace zumbelo
