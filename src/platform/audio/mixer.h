#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <span>

#include "platform/audio/limiter.h"
#include "runtime/library.h"
#include "runtime/outside.h"

namespace sarvento {

/// Adds up the sounds that play. It knows no device, and any thread may use it.
class Mixer {
public:
    using Channel = AudioOutput::Channel;

    /// Over this many samples a sound fades where it is cut, so that it does not click.
    static constexpr int fadeLength = sampleRate / 200;

    /// The channel waits, silent, until it is supplied.
    Channel open(Millis position, int repetitions);
    /// Harmless on a channel that has been stopped.
    void supply(Channel channel, std::shared_ptr<const Samples> samples);
    void stop(Channel channel);
    void dropAll();

    /// No channel plays or waits.
    bool isIdle() const;
    /// Fills `output` with what comes next.
    void mix(std::span<float> output);

private:
    struct Voice {
        std::shared_ptr<const Samples> samples;
        std::size_t from = 0;
        std::size_t next = 0;
        int repetitions = 0;
        int level = 0;  // From 0 to `fadeLength`.
        bool isStopping = false;

        bool hasEnded() const;
        void addTo(std::span<float> output);
    };

    mutable std::mutex mutex_;
    std::uint64_t lastChannel_ = 0;
    std::map<Channel, Voice> voices_;
    Limiter limiter_;
};

}  // namespace sarvento
