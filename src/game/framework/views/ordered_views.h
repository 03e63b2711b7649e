#pragma once

#include "engine/scene/component.h"

namespace game {

/// Something that must not be on screen together with other such things. Implement it on a component.
class IOrderedView {
public:
    virtual ~IOrderedView() = default;
    virtual void OnVisibilityChanged(bool visible) = 0;
};

/// Shows only the views of the highest order present, and none during a fullscreen advert.
class OrderedViewsManager {
public:
    struct ViewNode {
        engine::Ref<IOrderedView> view;  ///< Empty once it is lost.
        int order = 0;
        bool visible = false;  ///< What the view was told last.
    };

    /// Order 0 means above all others. A view that is registered already is moved.
    static void AddView(engine::Ref<IOrderedView> view, int order = 0);
    /// The view is told nothing; it hides itself.
    static void RemoveView(engine::Ref<IOrderedView> view);
    static void SetVisibility(bool visible);
    /// When `simple`, only the two highest orders are looked at.
    static void Refresh(bool simple = false);

    static bool IsVisibilityAny();
    static int GetNextOrder();
    /// From the top down.
    static const std::vector<ViewNode>& Nodes();
};

/// Registers its object as a view while it is active.
class OrderedSceneObject final : public engine::Component, public IOrderedView {
public:
    engine::Event<> OnShown;
    engine::Event<> OnHide;

    void OnVisibilityChanged(bool visible) override;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override { OrderedViewsManager::RemoveView(this); }

    bool naturalChange = true;  ///< False while the manager is switching the object.
};

}  // namespace game
