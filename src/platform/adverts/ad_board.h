#pragma once

#include <optional>
#include <string>

#include "engine/scene/component.h"

namespace engine {
class Camera;
class MeshRenderer;
}  // namespace engine

namespace platform {

struct BoardImpression {
    std::string placementId;
    double netRevenue = 0;  ///< House adverts earn nothing.
    std::string currency = "USD";
};

/// Serves the advert boards that stand in levels. While it is not running, they keep the picture they were built with.
class BoardService {
public:
    static constexpr std::string_view kName = "HouseBoards";

    static inline engine::Event<const BoardImpression&> OnImpression;

    static inline bool isRunning = false;
    /// Whether the player allows the use of personal data; unset when they have not said.
    static inline std::optional<bool> consent;
    /// Presses are traced from it.
    static inline engine::Ref<engine::Camera> camera;
};

/// A place in a level for house adverts. Each counts as seen after a second in view, and gives way to the next after a
/// while or when it is pressed.
class AdBoard : public engine::Component {
public:
    // Set by the template.
    std::string placementId;
    engine::Ref<engine::MeshRenderer> renderer;

    bool isClickable = true;
    /// With the number of the house advert to draw.
    engine::Event<int> OnAdvertChanged;

private:
    void OnLateFrame() override;
    bool WasPressed() const;

    std::optional<float> _secondsInView;  ///< Of the present advert; unset before the first.
};

}  // namespace platform
