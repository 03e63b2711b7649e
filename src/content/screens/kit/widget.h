#pragma once

#include "content/screens/kit/theme.h"
#include "engine/ui/box.h"

namespace content {

namespace ui = engine::ui;
using ui::kBottom, ui::kBottomLeft, ui::kBottomRight, ui::kCenter, ui::kMidLeft, ui::kMidRight, ui::kTop, ui::kTopLeft,
    ui::kTopRight;

/// A thing on a screen that is being built, known by its main component. Its methods dress and place it, and chain.
/// It converts to a Ref of that component, of its Box or of its object, for the fields of the game's components.
template <typename T>
class Widget {
public:
    explicit Widget(T& component) : _component(&component) {}
    /// Any widget, and any object, is also a Node.
    Widget(engine::SceneObject& object)
        requires std::same_as<T, ui::Box>
        : Widget(ui::Box::Of(object)) {}
    template <typename Other>
        requires std::same_as<T, ui::Box>
    Widget(Widget<Other> other) : Widget(other.Area()) {}

    T* operator->() const { return _component; }
    T& operator*() const { return *_component; }
    engine::SceneObject& Object() const { return _component->Object(); }
    ui::Box& Area() const { return ui::Box::Of(Object()); }

    template <typename Wanted>
        requires std::derived_from<T, Wanted> || std::same_as<Wanted, ui::Box> ||
                 std::same_as<Wanted, engine::SceneObject>
    operator engine::Ref<Wanted>() const {
        if constexpr (std::same_as<Wanted, engine::SceneObject>) {
            return Object();
        } else if constexpr (std::same_as<Wanted, ui::Box>) {
            return Area();
        } else {
            return _component;
        }
    }

    /// Adds a component to its object.
    template <typename Component, typename... Args>
    Component& Add(Args&&... args) const {
        return Object().template Add<Component>(std::forward<Args>(args)...);
    }

    // Place. In a row, column or grid only the size counts.

    /// Puts its own `point` at the parent's, plus `offset`: `At(kTopRight, {-36, -36})`.
    Widget At(engine::Vec2 point, engine::Vec2 offset = {}) const {
        Area().Pin(point, offset, Area().Size());
        return *this;
    }
    /// In a corner or at an edge of the parent, `margin` inside it.
    Widget Inside(engine::Vec2 point, float margin = theme::kMargin) const {
        return At(point, (1.f - 2.f * point) * margin);
    }
    Widget Size(float width, float height) const {
        ui::Box& box = Area();
        box.fitsWidth = box.fitsHeight = false;
        if (box.AnchorMin() != box.AnchorMax()) box.Pin(kCenter, {}, {});
        box.SetSize({width, height});
        return *this;
    }
    Widget Width(float width) const { return Length(ui::kHorizontal, width, Area().fitsWidth); }
    Widget Height(float height) const { return Length(ui::kVertical, height, Area().fitsHeight); }
    Widget Fill(ui::Insets margin = {}) const {
        Area().Fill(margin).fitsWidth = Area().fitsHeight = false;
        return *this;
    }
    /// A strip along one whole side of the parent: kTop, kBottom, kMidLeft or kMidRight.
    Widget Dock(engine::Vec2 side, float thickness, ui::Insets margin = {}) const {
        const ui::Axis across = side.x == 0.5f ? ui::kVertical : ui::kHorizontal;
        ui::Box& box = Fill(margin).Area();
        engine::Vec2 min{0}, max{1}, size = box.SizeDelta(), position = box.AnchoredPosition();
        min[across] = max[across] = side[across];
        position[across] += (side[across] - 0.5f) * size[across];
        size[across] = thickness;
        box.SetAnchors(min, max).SetPivot(side).SetSizeDelta(size).SetAnchoredPosition(position);
        return *this;
    }
    /// Takes a share of the room that its row or column has to spare.
    Widget Flex(float share = 1) const { return Set(Area().flex, share); }
    /// As wide, or as high, as its text or its items.
    Widget FitWidth() const { return Set(Area().fitsWidth, true); }
    Widget FitHeight() const { return Set(Area().fitsHeight, true); }
    /// Left alone by the parent's row or column.
    Widget Floating() const { return Set(Area().floating, true); }
    /// Anticlockwise, about its pivot.
    Widget Turn(float degrees) const {
        Object().SetLocalEulerAngles({0, 0, degrees});
        return *this;
    }
    Widget Hidden(bool hidden = true) const {
        Object().SetActive(!hidden);
        return *this;
    }

    // Labels and images

    Widget Tint(engine::Color color) const { return Set(_component->color, color); }
    /// The accent colour, with its gradient.
    Widget Accent() const { return Tint(theme::kAccent).Set(_component->shade, theme::kAccentShade); }
    Widget Slanted() const { return Set(_component->slant, theme::kSlant); }
    /// For text that stands straight on the world.
    Widget Outlined(float ems = 0.07f) const { return Set(_component->outlineWidth, ems); }
    Widget Wrapped() const { return Set(_component->wraps, true); }

    // Labels, rows, columns and grids

    Widget Align(engine::Vec2 point) const { return Set(_component->alignment, point); }
    Widget Pad(ui::Insets padding) const { return Set(_component->padding, padding); }

    // Buttons

    /// Takes what Event::Add does: a lambda, or an object and one of its member functions.
    template <typename... Args>
    Widget OnClick(Args&&... handler) const {
        _component->OnClick.Add(std::forward<Args>(handler)...);
        return *this;
    }

private:
    template <typename Field>
    Widget Set(Field& field, std::type_identity_t<Field> value) const {
        field = value;
        return *this;
    }
    Widget Length(ui::Axis axis, float length, bool& fits) const {
        ui::Box& box = Area();
        engine::Vec2 min = box.AnchorMin(), max = box.AnchorMax(), size = box.SizeDelta();
        min[axis] = max[axis] = (min[axis] + max[axis]) / 2;
        size[axis] = length;
        box.SetAnchors(min, max).SetSizeDelta(size);
        return Set(fits, false);
    }

    T* _component;
};

using Node = Widget<ui::Box>;

}  // namespace content
