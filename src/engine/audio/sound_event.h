#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_clip.h"

namespace engine {

/// A parameter by its name, the same in every event that has one of that name. Zero is "no such parameter".
using ParameterId = int;

/// The values of an event's parameters, in the order of `SoundEvent::parameters`.
using SoundParameters = std::array<float, 6>;

struct SoundLevel {
    float gain = 1;
    float pitch = 1;
};

/// A sound that is steered by named parameters, such as an engine by its revs and load.
struct SoundEvent {
    /// Runs for as long as the event plays.
    struct Loop {
        Clip clip;
        std::function<SoundLevel(const SoundParameters&)> level;
    };

    /// Plays once: when the event starts, or when `parameter` changes to a value from `from` to `to`.
    struct Shot {
        std::vector<Clip> takes;  ///< Played in turn, so that a repeated sound is not the same each time.
        float gain = 1;
        std::string parameter;
        float from = 0;
        float to = 0;
    };

    std::string name;
    std::vector<std::string> parameters;
    std::vector<Loop> loops;
    std::vector<Shot> shots;
    float fullVolumeRange = 8;  ///< Metres.

    /// Zero when this event has no parameter of that name.
    ParameterId FindParameter(std::string_view parameter) const;
    /// Where the parameter stands in `parameters`, or -1.
    int SlotOf(ParameterId id) const;

    /// The ids of `parameters`, made when first needed. Left empty by whoever builds the event.
    mutable std::vector<ParameterId> ids = {};
};

using SoundEventRef = std::shared_ptr<const SoundEvent>;

}  // namespace engine
