/*
 * Builds UI controls in code by adding child objects, placing their boxes and attaching
 * components. The helpers are layered: AddObject makes and places a box, AddImage and AddText
 * dress it, and AddButton, AddToggle and AddInputField combine these into a plate with a caption.
 * The static functions keep no state and hand back the new part for the caller to place or fill.
 * An instance only adds a root box, under the service canvas or a given one, as the parent for a
 * window's controls.
 */
#include "game/framework/views/canvas_constructor.h"

#include "engine/scene/world.h"
#include "engine/ui/event_system.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_view.h"
#include "game/framework/core/service_container.h"

namespace game {

using namespace engine;
using namespace engine::ui;

namespace {

constexpr Color kPlate = Color::Hex(0xBEC8C8), kFlagOn = Color::Hex(0x96DCA0), kFlagOff = Color::Hex(0xD7A0A0);
// Anchors as (min x, min y, max x, max y): the whole parent, and a line along its top edge.
constexpr Vec4 kWhole{0, 0, 1, 1}, kTopEdge{0, 1, 1, 1};

Stack& AddEvenStack(Box& element, Axis direction) {
    Stack& stack = element.Object().Add<Stack>(direction);
    stack.stretchesAcross = stack.sharesEqually = true;
    return stack;
}

Box& MakeRow(Box& element) {
    Stack& row = AddEvenStack(element, kHorizontal);
    row.spacing = 10;
    row.padding = 5;
    return element;
}

Label& AddCaption(Box& control, std::string text) {
    // Zero offset and zero size delta on full anchors make the caption exactly as large as its
    // control.
    Label& caption = CanvasConstructor::AddText(control, kWhole, Vec4{});
    caption.SetText(std::move(text));
    return caption;
}

}  // namespace

void CanvasConstructor::ChangeToggle::OnChange(bool isOn) {
    // On, the flag covers the left half of the plate; off, the right half. Only the anchors
    // change, so this relies on the flag's size delta being zero.
    background->Area().SetAnchors(isOn ? kBottomLeft : kBottom, isOn ? kTop : kTopRight);
    background->color = isOn ? kFlagOn : kFlagOff;
    // Raised last, so that handlers find the new look in place.
    OnChangeEvent.Raise(*this, isOn);
}

CanvasConstructor::CanvasConstructor(std::string nameObj)
    : CanvasConstructor(std::move(nameObj), Box::Of(ServiceContainer::canvas())) {}

// `baseObject` is read from `baseTran`, so `baseTran` must stay declared first in the class.
CanvasConstructor::CanvasConstructor(std::string nameObj, Box& canvasRect)
    : baseTran(AddObject(std::move(nameObj), canvasRect).Fill()), baseObject(baseTran->Object()) {}

void CanvasConstructor::CreateEventSystemIfNotExist() { EventSystem::EnsureExists(); }

Box& CanvasConstructor::CreateCanvas(std::string nameObj, Canvas::Mode renderMode, int sortingOrder) {
    SceneObject& object = World::Create(std::move(nameObj));
    object.SetLayer(kUiLayer);
    Canvas& canvas = object.Add<Canvas>(renderMode);
    canvas.sortingOrder = sortingOrder;
    canvas.FitToScreen();
    CreateEventSystemIfNotExist();
    return canvas.Area();
}

Box& CanvasConstructor::CreateSimpleCanvas() {
    Box& rect = CreateCanvas("SimpleCanvas", Canvas::Mode::Overlay, -500);
    Canvas& canvas = *rect.Object().Get<Canvas>();
    canvas.referenceSize = {700, 700};
    // CreateCanvas has already fitted the canvas, but before the reference size was set, so it has
    // to be fitted again.
    canvas.FitToScreen();
    return rect;
}

Box& CanvasConstructor::AddObject(std::string name, Box& parent) {
    return Box::Of(parent.Object().AddChild(std::move(name)));
}

// The size delta is added to the span between the anchors. Where the anchors of an axis coincide
// it is the whole size; where they differ, 0 means exactly that span.
Box& CanvasConstructor::AddObject(std::string name, Box& parent, Vec4 anchor, Vec4 rect, float pivotX, float pivotY) {
    return AddObject(std::move(name), parent)
        .SetPivot({pivotX, pivotY})
        .SetAnchors({anchor.x, anchor.y}, {anchor.z, anchor.w})
        .SetAnchoredPosition({rect.x, rect.y})
        .SetSizeDelta({rect.z, rect.w});
}

Box& CanvasConstructor::AddHorizontal(Box& parent) { return MakeRow(AddObject("Horizontal", parent)); }

Box& CanvasConstructor::AddHorizontal(Box& parent, float height, float positionY) {
    // The pivot is on the strip's top edge, and y grows upwards, hence the minus. A height of 60
    // at position 100 covers the band from 100 to 160 below the parent's top.
    return MakeRow(AddObject("Horizontal", parent, kTopEdge, {0, -positionY, 0, height}, 0.5f, 1));
}

Box& CanvasConstructor::AddVertical(Box& parent) {
    Box& column = AddObject("Vertical", parent);
    AddEvenStack(column, kVertical);
    return column;
}

Label& CanvasConstructor::AddText(Box& parent, Vec4 anchor, Vec4 rect, float pivotX, float pivotY) {
    Label& text = AddObject("Text", parent, anchor, rect, pivotX, pivotY).Object().Add<Label>();
    text.color = kBlack;
    text.size = 40;
    text.minSize = 10;
    text.wraps = text.markup = true;
    return text;
}

Label& CanvasConstructor::AddText(Box& parent, Vec2 anchorMin, Vec2 anchorMax, float height) {
    // The width follows the anchors. `height` is the full height only if both anchors have the
    // same y; otherwise it is added to their distance.
    return AddText(parent, Vec4{anchorMin, anchorMax}, Vec4{0, 0, 0, height});
}

Label& CanvasConstructor::AddText(std::string label, Box& parent, float height, float positionY) {
    Label& text = AddText(parent, kTopEdge, Vec4{0, -positionY, 0, height}, 0.5f, 1);
    text.SetText(std::move(label));
    return text;
}

Button& CanvasConstructor::AddButton(Box& parent, std::string label, Handler<> onClick) {
    // The image goes on the button's own object, so the plate is both the background and the
    // object that carries the Button.
    Box& plate = AddImage(AddObject("Button", parent), kPlate).Area();
    AddCaption(plate, std::move(label));
    Button& button = plate.Object().Add<Button>();
    button.OnClick.Add(std::move(onClick));
    return button;
}

Toggle& CanvasConstructor::AddToggle(Box& parent, std::string label, bool isOn, Handler<ChangeToggle&, bool> onChange) {
    Box& plate = AddImage(AddObject("Toggle", parent), kPlate).Area();
    Toggle& toggle = plate.Object().Add<Toggle>();
    ChangeToggle& look = plate.Object().Add<ChangeToggle>();
    look.toggle = toggle;
    // The zero size delta lets the flag fill exactly the half that ChangeToggle::OnChange gives it
    // by anchors.
    look.background = AddImage(AddObject("Flag", plate).SetSizeDelta({}), kWhite);
    look.label = AddCaption(plate, std::move(label));
    // The order matters. The state is set before the look subscribes, then OnChange is called by
    // hand to draw the first state, even if `isOn` equals the toggle's default. The caller's
    // handler is added last, so it misses that first event.
    toggle.SetOn(isOn);
    toggle.OnValueChanged.Add(&look, &ChangeToggle::OnChange);
    look.OnChange(isOn);
    look.OnChangeEvent.Add(std::move(onChange));
    return toggle;
}

Box& CanvasConstructor::AddRectView(Box& parent, float contentHeight) {
    Box& view = AddImage(AddObject("RectView", parent).SetPivot(kTop), {0.8f, 0.8f, 0.8f, 0.3f}).Area();
    // The content is as wide as the view, hangs from its top and keeps the given height; adding
    // children here does not enlarge it. The caller must work out a height that holds all its
    // rows.
    Box& content = AddObject("Content", view, kTopEdge, {0, 0, 0, contentHeight}, 0.5f, 1);
    view.Object().Add<Mask>();
    view.Object().Add<ScrollView>().content = content;
    return content;
}

InputField& CanvasConstructor::AddInputField(Box& parent) {
    Box& plate = AddImage(AddObject("InputField", parent), kWhite).Area();
    InputField& field = plate.Object().Add<InputField>();
    field.label = AddCaption(plate, "");
    // AddText turns markup on; typed text has to appear literally, tags included.
    field.label->markup = false;
    return field;
}

// Adds to `element` itself, not to a child, and makes it catch the pointer. A purely decorative
// image needs `blocksPointer` cleared by the caller.
Image& CanvasConstructor::AddImage(Box& element, Color color) {
    Image& image = element.Object().Add<Image>();
    image.color = color;
    image.blocksPointer = true;
    return image;
}

}  // namespace game
