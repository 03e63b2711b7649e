#include "engine/render/renderer.h"

#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/trail.h"
#include "engine/scene/frame_loop.h"

namespace engine {

void Renderer::Install() {
    FrameLoop::Add(Stage::Presentation, MeshRenderer::UpdateVisibility);
    FrameLoop::Add(Stage::Presentation, ParticleSystem::UpdateAll);
    FrameLoop::Add(Stage::Presentation, Trail::UpdateAll);
}

}  // namespace engine
