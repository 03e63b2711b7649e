#pragma once

#include "engine/render/listed.h"

namespace engine {

/// Tells its object's components OnBecameVisible and OnBecameInvisible as the object's mesh enters and leaves the main
/// camera's view, whether or not anything is drawn. A component that wants to hear them adds one.
class VisibilityWatch final : public Listed<VisibilityWatch> {
public:
    /// The frame loop calls it.
    static void UpdateAll();

private:
    void OnDisable() override;

    bool _visible = false;
};

}  // namespace engine
