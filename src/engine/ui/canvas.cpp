/*
 * Keeps a list of the canvases and sizes the overlays to the screen. OnCreate enters each canvas
 * in the list, Roots picks out the enabled ones that are not nested, and FitAllToScreen fits those
 * again when the screen's size has changed.
 */
#include "engine/ui/canvas.h"

#include "engine/core/screen.h"

namespace engine::ui {
namespace {

std::vector<Ref<Canvas>> canvases;
IVec2 fittedScreenSize;

}  // namespace

float Canvas::ScaleFactor() const {
    // The smaller ratio wins, so the whole reference size fits: 1920 x 1080 on a screen of 2400 x
    // 1080 gives 1.25 and 1, hence 1, and the canvas becomes 2400 units wide.
    const Vec2 ratio = Vec2{Screen::Size()} / referenceSize;
    return std::min(ratio.x, ratio.y);
}

std::vector<Ref<Canvas>> Canvas::Roots() {
    std::vector<Ref<Canvas>> roots;
    for (const Ref<Canvas>& canvas : canvases) {
        if (canvas && canvas->IsActiveAndEnabled() && !canvas->IsNested()) roots.push_back(canvas);
    }
    return roots;
}

void Canvas::FitAllToScreen() {
    if (std::exchange(fittedScreenSize, Screen::Size()) == Screen::Size()) return;
    for (const Ref<Canvas>& canvas : Roots()) canvas->FitToScreen();
}

void Canvas::FitToScreen() {
    if (mode != Mode::Overlay || IsNested()) return;
    const Vec2 screen{Screen::Size()};
    Area().Pin(kCenter, screen / 2.f, screen / ScaleFactor());
    Object().SetLocalScale(Vec3{ScaleFactor()});
}

void Canvas::OnCreate() {
    // Drops destroyed canvases but keeps the rest in order, which Roots relies on for the order of
    // creation.
    std::erase_if(canvases, [](const Ref<Canvas>& canvas) { return !canvas; });
    canvases.emplace_back(this);
    Area();
}

bool Canvas::IsNested() const {
    const SceneObject* parent = Object().ParentOrNull();
    return parent && parent->GetInParents<Canvas>();
}

}  // namespace engine::ui
