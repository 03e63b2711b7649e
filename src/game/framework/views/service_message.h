#pragma once

#include "engine/ui/label.h"
#include "game/framework/core/service_container.h"

namespace game {

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

/// One line of text over everything. Without its template it does nothing.
class ServiceMessage final : public AgentObject<ServiceMessage> {
public:
    static constexpr const char* kTemplate = "ServiceMessage";

    // Set by the template.
    engine::Ref<engine::ui::Label> message;

    /// For so many seconds of game time; with 0, until it is hidden.
    static ServiceMessage& Show(std::string message, float duration = 0);
    static void Hide(float delay = 0);

    ServiceMessage& SetPosition(TextAnchor anchor);
    ServiceMessage& SetAlligment(TextAnchor anchor);
    ServiceMessage& SetMessage(std::string text);
};

}  // namespace game
