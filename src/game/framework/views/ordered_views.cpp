/*
 * Keeps the registered views in one list, sorted from the highest order down, and tells a view
 * when it starts or stops being on screen. Refresh compares what the nodes were told last with
 * what holds now, and notifies the outdated ones from the top down. OrderedSceneObject registers
 * when its object is activated and leaves when something other than the manager deactivates it.
 */
#include "game/framework/views/ordered_views.h"

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/scene/scene_object.h"
#include "game/framework/core/ads_interop.h"
#include "game/framework/core/exceptions.h"

namespace game {

using namespace engine;
using ViewNode = OrderedViewsManager::ViewNode;

namespace {

std::vector<ViewNode> nodes;
bool global_visible = true;

void OnFullscreenAd(bool visible) { OrderedViewsManager::SetVisibility(!visible); }

auto Find(const Ref<IOrderedView>& view) { return std::ranges::find(nodes, view, &ViewNode::view); }

/// True when the top one was among them.
bool DropLostNodes() {
    const bool topLost = !nodes.empty() && !nodes.front().view;
    std::erase_if(nodes, [](const ViewNode& node) {
        if (node.view) return false;
        Log::Warning(
            "Ordered Views: The view with order {} was removed from memory before `this.RemoveView()` was called.\n"
            "Please check if you forgot to call `this.RemoveView()` in the view's life cycle.",
            node.order);
        return true;
    });
    return topLost;
}

/// The view may add and remove views in answer. One that throws is unregistered.
void TryVisibilityChange(ViewNode& node, bool visible) {
    // Stored before the call, because the view may cause a nested Refresh, which would otherwise
    // find this node outdated and tell it again.
    node.visible = visible;
    // A copy, since the callback can change the list and leave `node` dangling.
    const Ref<IOrderedView> view = node.view;
    if (Utils::Try("Ordered View", [&] { view->OnVisibilityChanged(visible); })) return;
    std::erase_if(nodes, [&](const ViewNode& other) { return other.view == view; });
}

/// The highest node that was last told something else than holds now.
ViewNode* FindOutdated(bool simple) {
    int orders = 0;
    for (size_t i = 0; i < nodes.size(); ++i) {
        // Counts distinct orders from the top. Orders 5, 5, 3 give 1, 1, 2, so both fives should
        // be visible and the three hidden.
        orders += i == 0 || nodes[i].order != nodes[i - 1].order;
        if (simple && orders > 2) break;
        if (nodes[i].visible != (global_visible && orders == 1)) return &nodes[i];
    }
    return nullptr;
}

}  // namespace

void OrderedViewsManager::AddView(Ref<IOrderedView> view, int order) {
    if (!view) return Log::Error("Ordered Views: You trying add is NULL");
    if (!AdsInterop::OnFullscreenAdVisibilityChanged.Contains(OnFullscreenAd)) {
        AdsInterop::OnFullscreenAdVisibilityChanged.Add(OnFullscreenAd);
        // An advert may be showing already when the handler is first added.
        global_visible &= !AdsInterop::isFullscreenAdVisible();
    }
    if (DropLostNodes()) Refresh();
    if (const auto known = Find(view); known != nodes.end()) {
        // Order 0 leaves a view alone if it already has the top order. With orders 7 and 4, adding
        // the lower one again with 0 removes it and puts it back as 8.
        if (known->order == (order == 0 ? nodes.front().order : order)) return;
        RemoveView(view);
    }

    if (order == 0) order = GetNextOrder();
    const auto below = std::ranges::find_if(nodes, [&](const ViewNode& node) { return node.order <= order; });
    const auto added = nodes.insert(below, {view, order});
    if (added == nodes.begin()) return Refresh();
    const IOrderedView& top = *nodes.front().view;
    Log::Info("Ordered Views: You added new View with low order and call hide.\nYour order: {} < top order: {} of {}",
              order, nodes.front().order, ShortTypeName(typeid(top)));
    // A new node starts as not visible, so Refresh would find nothing to change here; the view is
    // told to hide directly.
    TryVisibilityChange(*added, false);
}

void OrderedViewsManager::RemoveView(Ref<IOrderedView> view) {
    if (!view) return Log::Error("Ordered Views: You trying remove is NULL view");
    if (const auto known = Find(view); known != nodes.end()) nodes.erase(known);
    Refresh();
}

void OrderedViewsManager::SetVisibility(bool visible) {
    if (std::exchange(global_visible, visible) != visible) Refresh();
}

void OrderedViewsManager::Refresh(bool simple) {
    // The search begins anew after each view, whose answer may have changed the list.
    for (DropLostNodes(); ViewNode* node = FindOutdated(simple); DropLostNodes())
        TryVisibilityChange(*node, !node->visible);
}

bool OrderedViewsManager::IsVisibilityAny() { return global_visible && !nodes.empty(); }

int OrderedViewsManager::GetNextOrder() { return nodes.empty() ? 1 : nodes.front().order + 1; }

const std::vector<ViewNode>& OrderedViewsManager::Nodes() { return nodes; }

void OrderedSceneObject::OnVisibilityChanged(bool visible) {
    // Switching the object can run OnEnable and OnDisable below. Without the flag, hiding would
    // unregister the view, and the manager could not show it again.
    naturalChange = false;
    Object().SetActive(visible);
    naturalChange = true;
    (visible ? OnShown : OnHide).Raise();
}

void OrderedSceneObject::OnEnable() {
    if (naturalChange) OrderedViewsManager::AddView(this);
}

void OrderedSceneObject::OnDisable() {
    if (naturalChange) OrderedViewsManager::RemoveView(this);
}

}  // namespace game
