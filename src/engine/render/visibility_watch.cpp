#include "engine/render/visibility_watch.h"

#include "engine/render/mesh_renderer.h"

namespace engine {

void VisibilityWatch::UpdateAll() {
    // The notices wait until the walk is over, since whoever hears one may switch objects on and off.
    std::vector<Ref<VisibilityWatch>> changed;
    for (VisibilityWatch* watch : All()) {
        const Ref<MeshRenderer> renderer = watch->Object().Get<MeshRenderer>();
        if ((renderer && renderer->IsVisible()) != watch->_visible) changed.emplace_back(watch);
    }
    for (const Ref<VisibilityWatch>& watch : changed) {
        if (!watch || !watch->IsActiveAndEnabled()) continue;
        watch->_visible = !watch->_visible;
        watch->Object().Notify(watch->_visible ? &Component::OnBecameVisible : &Component::OnBecameInvisible);
    }
}

void VisibilityWatch::OnDisable() {
    Listed::OnDisable();
    _visible = false;
}

}  // namespace engine
