/*
 * Builds a masked digits field with two buttons, and passes control on when the entry equals the
 * expected code. Both buttons' closures share ownership of the gate, so nothing else needs to hold
 * it.
 */
#include "game/framework/hidden_menu/access_gate_window.h"

#include "engine/scene/world.h"
#include "engine/ui/layout.h"

namespace game {

using namespace engine;

AccessGateWindow::AccessGateWindow() : CanvasConstructor("AccessGate", CreateSimpleCanvas()) {
    baseTran->SetAnchors({0.2f, 0.25f}, {0.8f, 0.65f});
    auto& column = baseObject->Add<ui::Stack>(ui::kVertical);
    column.stretchesAcross = column.sharesEqually = true;
    column.spacing = 10;

    passwordInput = AddInputField(*baseTran);
    passwordInput->content = ui::InputField::Content::Digits;
    passwordInput->masked = true;
}

void AccessGateWindow::Open(std::string password, Success OnSuccess, std::string sceneOnCancel,
                            bool destroyWindowOnSuccses) {
    // The constructor is private, so std::make_shared could not call it.
    const std::shared_ptr<AccessGateWindow> gate{new AccessGateWindow};
    gate->targetValue = std::move(password);
    gate->OnSuccess = std::move(OnSuccess);
    gate->returnToSceneOnCancel = std::move(sceneOnCancel);
    gate->destroyWindowOnSuccses = destroyWindowOnSuccses;
    AddButton(*gate->baseTran, "Enter", [gate] { gate->CheckValidPassword(); });
    AddButton(*gate->baseTran, "Cancel", [gate] { gate->CancelGate(); });
}

void AccessGateWindow::CheckValidPassword() const {
    // A wrong entry leaves the window open without a message. An empty OnSuccess must stop here
    // too, since calling it would throw.
    if (!OnSuccess || passwordInput->Text() != targetValue) return;
    if (destroyWindowOnSuccses) DestroyWindow();
    OnSuccess(returnToSceneOnCancel);
}

void AccessGateWindow::DestroyWindow() const { Destroy(baseObject->Parent()); }

void AccessGateWindow::CancelGate() const {
    // Without a scene to return to, only the window goes.
    if (returnToSceneOnCancel.empty()) return DestroyWindow();
    World::LoadScene(returnToSceneOnCancel);
}

}  // namespace game
