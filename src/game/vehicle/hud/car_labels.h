#pragma once

#include <string>

#include "engine/core/event.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/tween.h"

namespace engine::ui {
class Label;
}

namespace game {

/// The driver's name over a car. The battle's statistics know the car by it.
class Nickname : public engine::Component {
public:
    // Set by the template.
    engine::Ref<engine::ui::Label> label;

    const std::string& Name() const { return _name; }
    void SetName(std::string name);

private:
    void OnEnable() override;

    std::string _name = "Car";
};

/// Turns a tag to the camera, and makes up for most of its distance, so that it can always be read.
class CarTag : public engine::Component {
public:
    // Set by the template.
    float trueSizeAt = 14;  ///< Metres.
    float growth = 0.7f;    ///< At 1 it looks the same size from anywhere; at 0 it only turns.

private:
    void OnLateFrame() override;
};

/// A pooled number that rises from a hit car and fades.
class DamageText : public engine::Component {
public:
    // Set by the template.
    engine::Ref<engine::ui::Label> label;
    engine::Vec3 _startPos{0, -30, 0};

    engine::Event<DamageText&> OnTextDisable;

    void SetText(std::string text);
    /// Starts the rise. At its end the number switches itself off, which gives it back to its pool.
    void AlignPosition();

private:
    engine::Tween _rise;
};

/// A text standing in the level that fades away once a car has passed.
class DisappearingText : public engine::Component {
public:
    enum class DisappearAction { OnTriggerEnter, OnTriggerExit };

    // Set by the template.
    engine::Ref<engine::ui::Label> Text;
    float DisappearTime = 3;
    DisappearAction Action = DisappearAction::OnTriggerEnter;

private:
    void OnTriggerBegin(engine::Collider&) override { DisappearOn(DisappearAction::OnTriggerEnter); }
    void OnTriggerEnd(engine::Collider&) override { DisappearOn(DisappearAction::OnTriggerExit); }
    void DisappearOn(DisappearAction action);
    engine::Routine Disappear();

    engine::RoutineHandle _disappearCoroutine;
};

}  // namespace game
