#pragma once

#include "engine/scene/component.h"

namespace game {

/// At its start, applies the quality that the player chose, or else one that suits the device. It also silences the
/// log.
class QualitySetter final : public engine::Component {
public:
    void SetQuality(int index);
    void SetQualityBasedOnMemorySize();

private:
    void OnStart() override;
};

}  // namespace game
