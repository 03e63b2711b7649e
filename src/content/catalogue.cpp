#include "content/catalogue.h"

#include "content/project_settings.h"
#include "engine/scene/world.h"

namespace content {

using namespace engine;

namespace {

struct SceneEntry {
    const char* name;
    void (*build)(Scene&);
};

/// In the order of their build indices.
constexpr SceneEntry kScenes[]{
    {"InitScene", [](Scene&) {}},
};

}  // namespace

void RegisterContent() {
    RegisterProjectSettings();
    RegisterTexts();
    for (const SceneEntry& scene : kScenes) World::RegisterScene(scene.name, scene.build);
}

}  // namespace content
