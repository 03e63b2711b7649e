/*
 * Flattens the trees of the canvases into a list of placed boxes from back to front, then draws
 * from it or finds what lies under a pixel. SurveyAll fits the canvases and updates the layouts
 * first, then SurveyTree walks each root canvas and hands a surface down from parent to child.
 * Draw reads the list forwards and HitTest backwards. For a canvas in the world the surfaces lead
 * to the canvas's own plane, so pixels are cast onto it and rectangles projected from it through
 * the main camera.
 */
#include "engine/ui/display.h"

#include "engine/core/screen.h"
#include "engine/render/camera.h"
#include "engine/ui/brush.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout.h"
#include "engine/ui/pointer.h"

namespace engine::ui {
namespace {

bool InWorld(const Canvas& canvas) { return canvas.mode == Canvas::Mode::World; }

template <typename T, typename Visit>
void ForEachEnabled(const SceneObject& object, Visit visit) {
    // By index, because an element may give its object a box meanwhile.
    for (size_t i = 0; i < object.Components().size(); ++i) {
        const Component* component = object.Components()[i];
        const T* match = component->IsActiveAndEnabled() ? dynamic_cast<const T*>(component) : nullptr;
        if (match) visit(*match);
    }
}

// The surface comes by value, so what an element does to it reaches this object and its
// descendants but not its siblings. The elements act before the box is recorded, so a mask or tint
// applies to its own object too.
void SurveyTree(SceneObject& object, const Canvas& canvas, Surface surface, std::vector<Placed>& found) {
    ForEachEnabled<Element>(object, [&](const Element& element) { element.Affect(surface); });
    // A clip can only shrink further down, so nothing below an empty one could show.
    if (surface.clip && surface.clip->IsEmpty()) return;
    // An object without a box is not listed, but still passes its surface on to its children.
    if (const Ref<Box> box = object.Get<Box>()) found.push_back({box.Get(), &canvas, surface});

    // Kept aside because the loop overwrites the surface's matrix; each child starts from this
    // one, not from its sibling's.
    const Mat4 matrix = surface.matrix;
    for (int i = 0; i < object.ChildCount(); ++i) {
        SceneObject& child = object.Child(i);
        if (!child.IsActive()) continue;
        surface.matrix = matrix * Compose(child.LocalPosition(), child.LocalRotation(), child.LocalScale());
        SurveyTree(child, canvas, surface, found);
    }
}

std::vector<Placed> SurveyAll(bool forDrawing) {
    // Sizes must be settled before the walk: the surfaces and clips are computed from the boxes as
    // they are then.
    Canvas::FitAllToScreen();
    Layout::UpdateAll();
    const Ref<Camera> camera = Camera::Main();
    std::vector<Placed> found;
    for (const Ref<Canvas>& canvas : Canvas::Roots()) {
        SceneObject& root = canvas->Object();
        if (!InWorld(*canvas)) {
            // An overlay starts from its world matrix, which leads to pixels. A canvas in the
            // world starts from the identity, so its surfaces stay in canvas units.
            SurveyTree(root, *canvas, {.matrix = root.WorldMatrix(), .forDrawing = forDrawing}, found);
        } else if (camera && camera->visibleLayers.Has(root.Layer())) {
            // With no main camera the canvases in the world are left out; FromPixel and Project
            // count on there being one.
            SurveyTree(root, *canvas, {.forDrawing = forDrawing}, found);
        }
    }
    // False sorts before true, so a world canvas of order 5 still comes before an overlay of order
    // 0. The sort is stable, so boxes of equal order keep the order of the walk: parents before
    // children, earlier canvases before later ones.
    std::ranges::stable_sort(found, {}, [](const Placed& placed) {
        return std::pair{!InWorld(*placed.canvas), placed.surface.sortingOrder};
    });
    return found;
}

/// A pixel in the space that the surfaces of that canvas lead to; nothing when it misses the canvas's plane.
std::optional<Vec2> FromPixel(const Canvas& canvas, Vec2 pixel) {
    if (!InWorld(canvas)) return pixel;
    const Ray ray = Camera::Main()->ScreenRay(pixel);
    const Vec3 origin = canvas.Object().PointToLocal(ray.origin);
    const Vec3 direction = canvas.Object().VectorToLocal(ray.direction);
    // The plane is z = 0, so the ray meets it only if it starts on one side and heads for the
    // other. From z = -5 with a direction of z = 2 the product is -10, and the point lies 2.5
    // directions along.
    if (origin.z * direction.z >= 0) return std::nullopt;
    return Vec2{origin - direction * (origin.z / direction.z)};
}

/// The pixels that a rectangle of a canvas in the world spans; none when it reaches behind the camera.
Rect Project(const Canvas& canvas, const Rect& rect) {
    Bounds span;
    for (const Vec2& corner : CornersOf(rect)) {
        span.Include(Camera::Main()->WorldToScreen(canvas.Object().PointToWorld({corner, 0})));
    }
    // The z of a screen point serves as its depth, so one corner that is not in front of the
    // camera rejects the whole rectangle.
    return span.min.z > 0 ? Rect{span.min, span.max} : Rect{};
}

}  // namespace

bool Placed::TakesPointer() const {
    if (!surface.takesPointer) return false;
    bool takes = false;
    ForEachEnabled<PointerHandler>(Object(), [&](const auto&) { takes = true; });
    ForEachEnabled<DragHandler>(Object(), [&](const auto&) { takes = true; });
    // A graphic that blocks the pointer stops a finger even with no handler on its object;
    // EventSystem then looks for one among its ancestors.
    ForEachEnabled<Graphic>(Object(), [&](const Graphic& graphic) { takes |= graphic.blocksPointer; });
    return takes;
}

bool Placed::Covers(Vec2 pixel) const {
    const std::optional<Vec2> point = FromPixel(*canvas, pixel);
    // The clip is compared before the point is taken into the box's space, since both are in the
    // space the matrix leads to.
    if (!point || (surface.clip && !surface.clip->Contains(*point))) return false;
    const glm::mat2 axes{Vec2{surface.matrix[0]}, Vec2{surface.matrix[1]}};
    // An object scaled to 0 along an axis has no inverse and covers nothing.
    if (glm::determinant(axes) == 0) return false;
    return box->LocalRect().Contains(glm::inverse(axes) * (*point - Vec2{surface.matrix[3]}));
}

Rect Placed::VisiblePixels() const {
    Rect rect = surface.Map(box->LocalRect());
    // Clipped before projecting, because the clip of a world canvas is in canvas units, not
    // pixels.
    if (surface.clip) rect = rect.Intersection(*surface.clip);
    if (rect.IsEmpty()) return {};
    if (InWorld(*canvas)) rect = Project(*canvas, rect);
    return rect.Intersection({{}, Screen::Size()});
}

std::vector<Placed> Display::Survey() { return SurveyAll(false); }

std::vector<Ref<SceneObject>> Display::HitTest(Vec2 pixel) {
    const std::vector<Placed> all = Survey();
    std::vector<Ref<SceneObject>> hits;
    // The last box in the list is drawn on top, so going backwards puts the foremost object first.
    for (auto placed = all.rbegin(); placed != all.rend(); ++placed) {
        if (placed->Covers(pixel) && placed->TakesPointer()) hits.emplace_back(placed->Object());
    }
    return hits;
}

void Display::Draw(Overlay& overlay) {
    const Canvas* panelOwner = nullptr;
    for (const Placed& placed : SurveyAll(true)) {
        if (placed.surface.tint.a <= 0) continue;
        const bool inWorld = InWorld(*placed.canvas);
        // Opens a new world entry whenever the canvas differs from that of the last world box
        // drawn. Two canvases whose nested sorting orders interleave thus get several entries
        // each, which keeps the order from back to front.
        if (inWorld && std::exchange(panelOwner, placed.canvas) != placed.canvas) {
            overlay.world.push_back({{}, panelOwner->Object().WorldMatrix(), !panelOwner->seenThroughWalls});
        }
        Brush brush{inWorld ? overlay.world.back().list : overlay.screen, placed.surface, !inWorld};
        ForEachEnabled<Graphic>(placed.Object(), [&](const Graphic& graphic) {
            if (graphic.color.a > 0) graphic.Draw(brush);
        });
    }
}

}  // namespace engine::ui
