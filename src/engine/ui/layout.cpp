/*
 * Sizes and places boxes, driven by UpdateAll. A layout whose object tree has changed queues the
 * outermost box around it; from there FitToContent measures children before parents, and
 * ArrangeTree places parents before children, first for widths and then for heights. Stack and
 * Grid supply Measure and Arrange for one axis at a time, while Layout handles padding, alignment
 * and anchors. Boxes queued during a round wait for the next one.
 */
#include "engine/ui/layout.h"

#include "engine/ui/graphic.h"

namespace engine::ui {
namespace {

/// Layouts that resize one another without end are cut off after so many rounds, until the next frame.
constexpr int kMaxRounds = 8;

std::vector<Ref<Layout>> watched;
std::vector<Ref<Box>> due;

Layout* LayoutOf(const SceneObject* object) {
    Layout* layout = object ? object->Get<Layout>().Get() : nullptr;
    return layout && layout->IsEnabled() ? layout : nullptr;
}

void Resize(Box& box, Axis axis, float length) {
    Vec2 size = box.Size();
    // Keeps rounding errors from counting as a change of size.
    if (std::abs(size[axis] - length) < 0.001f) return;
    size[axis] = length;
    box.SetSize(size);
}

// The test also guards the subtraction, which would wrap round for a count of 0. Three items at
// spacing 10 give 20.
float Gaps(size_t count, float spacing) { return count > 1 ? static_cast<float>(count - 1) * spacing : 0; }

}  // namespace

void Layout::UpdateAll() {
    std::erase_if(watched, [](const Ref<Layout>& layout) { return !layout; });
    for (const Ref<Layout>& layout : watched) {
        const uint32_t version = layout->Object().TreeVersion();
        // The new version is stored as it is compared, so one change queues the layout once.
        if (std::exchange(layout->_seenTreeVersion, version) != version) Invalidate(Box::Of(layout->Object()));
    }

    for (int round = 0; round < kMaxRounds && !due.empty(); ++round) {
        // The list is swapped out first, because laying out may queue more boxes and would
        // otherwise change the vector under the loop.
        for (const Ref<Box>& box : std::exchange(due, {})) {
            if (!box) continue;
            // Widths come first, because wrapped text needs its width to know its height.
            for (const Axis axis : {kHorizontal, kVertical}) {
                FitToContent(*box, axis);
                ArrangeTree(*box, axis);
            }
            // Cleared only after both axes, so a box that is resized by its own layout does not
            // queue itself again.
            box->_awaitsLayout = false;
        }
    }
}

/// Queues the outermost of the nested layouts that `box` stands in.
void Layout::Invalidate(Box& box) {
    if (!box.IsActiveAndEnabled()) return;
    // A change inside can alter the size of every layout around it, so the climb goes on until the
    // parent has no enabled layout. It stops at a floating box, which its parent's layout leaves
    // out.
    Box* top = &box;
    while (!top->floating && LayoutOf(top->Object().ParentOrNull())) top = &Box::Of(*top->Object().ParentOrNull());
    const bool hasWork = top->fitsWidth || top->fitsHeight || LayoutOf(&top->Object());
    if (hasWork && !std::exchange(top->_awaitsLayout, true)) due.emplace_back(top);
}

void Layout::FitToContent(Box& box, Axis axis) {
    const bool fits = axis == kHorizontal ? box.fitsWidth : box.fitsHeight;
    if (const Layout* layout = LayoutOf(&box.Object())) {
        const Items items = layout->ActiveItems();
        // Items are fitted even when this box keeps its own size, since Measure and Arrange read
        // their sizes.
        for (Box* item : items) FitToContent(*item, axis);
        if (fits) Resize(box, axis, layout->Measure(items, axis) + layout->padding.Total()[axis]);
    } else if (fits) {
        if (const Ref<Graphic> graphic = box.Object().Get<Graphic>()) Resize(box, axis, graphic->PreferredLength(axis));
    }
}

void Layout::ArrangeTree(Box& box, Axis axis) {
    const Layout* layout = LayoutOf(&box.Object());
    if (!layout) return;
    const Items items = layout->ActiveItems();
    // Must precede the descent: stretching and flex may resize the items, and their own layouts
    // then divide up that new room.
    layout->Arrange(items, axis);
    for (Box* item : items) ArrangeTree(*item, axis);
}

void Layout::Place(Box& item, Axis axis, float start, float length) {
    if (item.AnchorMin() != kTopLeft || item.AnchorMax() != kTopLeft) {
        // With stretched anchors the size depends on the parent. Storing the actual size first
        // lets the item keep it when its anchors become a single point.
        item._sizeDelta = item.Size();
        item.SetAnchors(kTopLeft, kTopLeft);
    }
    Resize(item, axis, length);
    Vec2 position = item.AnchoredPosition();
    const float toPivot = length * item.Pivot()[axis];
    // Positions count upward from the parent's top left, `start` downward. An item 40 long at
    // start 10 with its pivot in the middle gets 20 - 10 - 40 = -30, the centre of the span from
    // 10 to 50 below the top.
    position[axis] = axis == kHorizontal ? start + toPivot : toPivot - start - length;
    item.SetAnchoredPosition(position);
}

float Layout::AlignedStart(Axis axis, float length) const {
    // Negative when the content is too long, which then spills over by its alignment: 140 in a
    // room of 100, centred, starts 20 before the padding.
    const float spare = Room(axis) - length;
    return axis == kHorizontal ? padding.left + spare * alignment.x : padding.top + spare * (1 - alignment.y);
}

float Layout::Room(Axis axis) const { return Box::Of(Object()).Size()[axis] - padding.Total()[axis]; }

void Layout::OnEnable() {
    // A layout stays listed while it is disabled, so enabling it again must not add it twice.
    if (!std::exchange(_listed, true)) watched.emplace_back(this);
    // Any tree version other than 0 now counts as a change at the next UpdateAll.
    _seenTreeVersion = 0;
}

Layout::Items Layout::ActiveItems() const {
    Items items;
    for (int i = 0; i < Object().ChildCount(); ++i) {
        const Ref<Box> box = Object().Child(i).IsActive() ? Object().Child(i).Get<Box>() : nullptr;
        if (box && !box->floating) items.push_back(box.Get());
    }
    return items;
}

float Stack::Measure(const Items& items, Axis axis) const {
    float length = axis == direction ? Gaps(items.size(), spacing) : 0;
    for (const Box* item : items) {
        if (axis != direction) {
            length = std::max(length, item->Size()[axis]);
        } else if (FlexOf(*item) == 0) {
            length += item->Size()[axis];
        }
    }
    return length;
}

void Stack::Arrange(const Items& items, Axis axis) const {
    if (axis != direction) {
        for (Box* item : items) {
            const float length = stretchesAcross ? Room(axis) : item->Size()[axis];
            Place(*item, axis, AlignedStart(axis, length), length);
        }
        return;
    }

    float totalFlex = 0;
    for (const Box* item : items) totalFlex += FlexOf(*item);
    const float fixed = Measure(items, axis);
    // In a room of 400 with spacing 10, items of 80, flex 1 and flex 2 have 100 fixed and 300 to
    // spare, so the flexible ones get 100 and 200. When the fixed part already overflows, they
    // shrink to 0.
    const float spare = totalFlex > 0 ? std::max(0.f, Room(axis) - fixed) : 0;
    float start = AlignedStart(axis, fixed + spare);
    for (Box* item : items) {
        const float length = FlexOf(*item) > 0 ? spare * FlexOf(*item) / totalFlex : item->Size()[axis];
        Place(*item, axis, start, length);
        start += length + spacing;
    }
}

int Grid::ColumnCount() const {
    if (columns > 0) return columns;
    const float pitch = std::max(1.f, cellSize.x + spacing.x);
    // A row has one gap fewer than cells, so one spacing is added to the room: 320 with cells of
    // 100 and spacing 10 gives 330 / 110 = 3 columns. The small extra keeps a rounding error from
    // losing the last, and a room narrower than a cell still gets one.
    return std::max(1, FloorToInt((Room(kHorizontal) + spacing.x + 0.01f) / pitch));
}

float Grid::Measure(const Items& items, Axis axis) const {
    const auto perRow = static_cast<size_t>(ColumnCount());
    // Rows are rounded up: 7 items at 3 to a row take 3. Fewer items than columns count as a
    // narrower grid, so they are aligned by the width they really fill.
    const size_t count = axis == kHorizontal ? std::min(perRow, items.size()) : (items.size() + perRow - 1) / perRow;
    return static_cast<float>(count) * cellSize[axis] + Gaps(count, spacing[axis]);
}

void Grid::Arrange(const Items& items, Axis axis) const {
    const int perRow = ColumnCount();
    const float start = AlignedStart(axis, Measure(items, axis));
    for (int i = 0; i < std::ssize(items); ++i) {
        // Rows fill from the left, then downward: at 3 to a row, index 4 lands in column 1 of row
        // 1, both counted from 0.
        const auto cell = static_cast<float>(axis == kHorizontal ? i % perRow : i / perRow);
        Place(*items[i], axis, start + cell * (cellSize[axis] + spacing[axis]), cellSize[axis]);
    }
}

}  // namespace engine::ui
