#pragma once

#include <functional>

#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/label.h"
#include "engine/ui/toggle.h"

namespace game {

/// Builds the plain controls of developers' windows, and is the base of those windows.
///
/// Where an `anchor` and a `rect` are given, the first is (min x, min y, max x, max y) and the second is (anchored
/// position x, y, size delta x, y).
class CanvasConstructor {
public:
    using Box = engine::ui::Box;
    using Vec4 = engine::Vec4;

    /// The look of one toggle: a flag that changes sides and colour.
    class ChangeToggle final : public engine::Component {
    public:
        engine::Ref<engine::ui::Image> background;
        engine::Ref<engine::ui::Label> label;
        engine::Ref<engine::ui::Toggle> toggle;
        engine::Event<ChangeToggle&, bool> OnChangeEvent;

        void OnChange(bool isOn);
    };

    /// A root that fills the service canvas, or `canvasRect`.
    explicit CanvasConstructor(std::string nameObj);
    CanvasConstructor(std::string nameObj, Box& canvasRect);

    engine::Ref<Box> baseTran;
    engine::Ref<engine::SceneObject> baseObject;

    static void CreateEventSystemIfNotExist();
    /// The canvas is on the box's object.
    static Box& CreateCanvas(std::string nameObj, engine::ui::Canvas::Mode renderMode, int sortingOrder = 0);
    static Box& CreateSimpleCanvas();

    static Box& AddObject(std::string name, Box& parent);
    static Box& AddObject(std::string name, Box& parent, Vec4 anchor, Vec4 rect, float pivotX = 0.5f,
                          float pivotY = 0.5f);
    /// Rows and columns share their room equally among their children.
    static Box& AddHorizontal(Box& parent);
    /// A strip that hangs `positionY` below the parent's top edge.
    static Box& AddHorizontal(Box& parent, float height, float positionY);
    static Box& AddVertical(Box& parent);

    static engine::ui::Label& AddText(Box& parent, Vec4 anchor, Vec4 rect, float pivotX = 0.5f, float pivotY = 0.5f);
    static engine::ui::Label& AddText(Box& parent, engine::Vec2 anchorMin, engine::Vec2 anchorMax, float height);
    static engine::ui::Label& AddText(std::string label, Box& parent, float height, float positionY);
    static engine::ui::Button& AddButton(Box& parent, std::string label, engine::Handler<> onClick);
    /// `onChange` hears only later changes.
    static engine::ui::Toggle& AddToggle(Box& parent, std::string label, bool isOn,
                                         engine::Handler<ChangeToggle&, bool> onChange);
    /// Returns the content. Its parent is the view, which the caller places.
    static Box& AddRectView(Box& parent, float contentHeight);
    static engine::ui::InputField& AddInputField(Box& parent);
    static engine::ui::Image& AddImage(Box& element, engine::Color color);
};

}  // namespace game
