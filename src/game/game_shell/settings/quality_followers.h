#pragma once

#include <vector>

#include "engine/scene/scene_object.h"

namespace engine {
class Terrain;
}

namespace game {

/// Adapts something to the quality level, at its start and whenever the player changes that.
class QualityFollower : public engine::Component {
    virtual void Apply(int level) = 0;

    void OnEnable() override;
    void OnStart() override;
};

/// Switches off, at the two lowest levels, what they do without.
class QualityDependecies final : public QualityFollower {
public:
    // Set by the template.
    engine::Ref<engine::Component> _postProcessVolume;  ///< Optional; the main camera's is switched in any case.
    std::vector<engine::Ref<engine::SceneObject>> _groundDetection;

private:
    void Apply(int level) override;
};

class TerrainQualitySetter final : public QualityFollower {
public:
    // Set by the template.
    engine::Ref<engine::Terrain> _terrain;  ///< The one on its own object, unless set.

private:
    void Apply(int level) override;
};

/// An older graphics panel, with a preference of its own.
class GraphicChanger final : public engine::Component {
public:
    // Set by the template.
    engine::Ref<engine::SceneObject> settingPanel;

    void Open() { settingPanel->SetActive(true); }
    void Close() { settingPanel->SetActive(false); }
    void Swich() { settingPanel->SetActive(!settingPanel->IsActive()); }

private:
    void OnStart() override;
};

}  // namespace game
