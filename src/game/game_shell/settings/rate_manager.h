#pragma once

#include "engine/scene/component.h"

namespace game {

/// Counts visits to its scene, and on the second asks for a rating.
class GoogleRateManager final : public engine::Component {
public:
    static constexpr const char* _numberOfVisitsKey = "NumberOfVisits";

    /// Raised at its start; true on the first visit.
    static inline engine::Event<bool> OnCheckFirstRun;

private:
    void OnStart() override;
};

}  // namespace game
