#pragma once

#include <vector>

#include "engine/ui/box.h"

namespace engine::ui {

/// Places the active children of its object, in their order. It works only when something has changed: a child came,
/// went, moved or was resized. After changing one of its fields later on, call Box::InvalidateLayout.
class Layout : public Component {
public:
    // Set by the template.
    Insets padding;
    Vec2 alignment = kCenter;  ///< Where the children lie when they leave room.

    /// Does all the layout that is due. Runs every frame; call it to read sizes and positions before that.
    static void UpdateAll();

protected:
    using Items = std::vector<Box*>;

    /// Moves and resizes `item` along one axis. `start` counts from the left or the top of this layout's rectangle.
    static void Place(Box& item, Axis axis, float start, float length);
    /// Where something of that length starts inside the padding, by the alignment.
    float AlignedStart(Axis axis, float length) const;
    /// The length inside the padding.
    float Room(Axis axis) const;

private:
    friend class Box;

    /// What the items need along that axis, padding apart.
    virtual float Measure(const Items& items, Axis axis) const = 0;
    virtual void Arrange(const Items& items, Axis axis) const = 0;

    void OnEnable() override;
    Items ActiveItems() const;
    static void Invalidate(Box& box);
    static void FitToContent(Box& box, Axis axis);
    static void ArrangeTree(Box& box, Axis axis);

    uint32_t _seenTreeVersion = 0;
    bool _listed = false;
};

/// A row, from left to right, or a column, from top to bottom. Children keep their own length, unless they flex.
class Stack final : public Layout {
public:
    explicit Stack(Axis direction) : direction(direction) {}

    // Set by the template.
    Axis direction;
    float spacing = 0;
    bool stretchesAcross = false;  ///< Children are as high as the row, or as wide as the column.
    bool sharesEqually = false;    ///< Every child flexes alike.

private:
    float Measure(const Items& items, Axis axis) const override;
    void Arrange(const Items& items, Axis axis) const override;
    float FlexOf(const Box& item) const { return sharesEqually ? 1 : item.flex; }
};

/// Cells of one size, filled row by row.
class Grid final : public Layout {
public:
    // Set by the template.
    Vec2 cellSize{100, 100};
    Vec2 spacing;
    int columns = 0;  ///< 0 for as many as there is room for.

private:
    float Measure(const Items& items, Axis axis) const override;
    void Arrange(const Items& items, Axis axis) const override;
    int ColumnCount() const;
};

}  // namespace engine::ui
