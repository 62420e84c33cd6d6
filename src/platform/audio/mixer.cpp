/*
 * Adds up the voices sample by sample and sends the sum through the limiter. A voice is opened
 * without samples, is supplied with them later, and goes once its repetitions are used up or its
 * fade after a stop is over. Each public method takes the mutex, and the voice methods run while
 * `mix` holds it.
 */
#include "platform/audio/mixer.h"

#include <algorithm>

namespace sarvento {

Mixer::Channel Mixer::open(Millis position, int repetitions) {
    const auto from = static_cast<std::size_t>(std::max(position, 0ms) * sampleRate / 1s);
    const std::lock_guard lock(mutex_);
    const Channel channel{++lastChannel_};
    // A sound entered midway fades in, while one from its beginning starts at full level.
    voices_[channel] = {.from = from, .next = from, .repetitions = repetitions, .level = from == 0 ? fadeLength : 0};
    return channel;
}

void Mixer::supply(Channel channel, std::shared_ptr<const Samples> samples) {
    const std::lock_guard lock(mutex_);
    if (const auto found = voices_.find(channel); found != voices_.end()) found->second.samples = std::move(samples);
}

void Mixer::stop(Channel channel) {
    const std::lock_guard lock(mutex_);
    const auto found = voices_.find(channel);
    if (found == voices_.end()) return;
    found->second.isStopping = true;
    // A voice without samples has nothing to fade, and `mix` would never remove it.
    if (!found->second.samples) voices_.erase(found);
}

void Mixer::dropAll() {
    const std::lock_guard lock(mutex_);
    voices_.clear();
}

bool Mixer::isIdle() const {
    const std::lock_guard lock(mutex_);
    return voices_.empty();
}

void Mixer::mix(std::span<float> output) {
    std::ranges::fill(output, 0.0F);
    const std::lock_guard lock(mutex_);
    for (auto& [channel, voice] : voices_) {
        if (voice.samples) voice.addTo(output);
    }
    // `hasEnded` reads the samples, so they are checked first.
    std::erase_if(voices_, [](const auto& entry) { return entry.second.samples && entry.second.hasEnded(); });
    for (float& sample : output) sample = limiter_.process(sample);
}

bool Mixer::Voice::hasEnded() const {
    // The second test also covers empty samples and a start beyond the end, which keeps `next` in
    // range.
    return repetitions <= 0 || from >= samples->size() || (isStopping && level == 0);
}

void Mixer::Voice::addTo(std::span<float> output) {
    for (float& sum : output) {
        if (hasEnded()) return;
        level = isStopping ? level - 1 : std::min(level + 1, fadeLength);
        sum += (*samples)[next] * (static_cast<float>(level) / fadeLength);
        if (++next < samples->size()) continue;
        // Repetitions return to the start position, not to zero.
        next = from;
        --repetitions;
    }
}

}  // namespace sarvento
