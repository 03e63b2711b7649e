#pragma once

#include "engine/scene/component.h"

namespace game {

class WarningPanel;

/// While bundles are loading, asks a web page every few seconds, and tells the player when that fails.
/// It belongs on a canvas, where its warning is put.
class CheckInternet final : public engine::Component {
    void OnEnable() override;
    void OnDisable() override;
    engine::Routine Watch(std::string page);

    engine::Ref<WarningPanel> panel;
    engine::RoutineHandle _watching;
};

}  // namespace game
