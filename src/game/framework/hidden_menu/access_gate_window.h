#pragma once

#include "game/framework/views/canvas_constructor.h"

namespace game {

/// Asks for a code. It lives for as long as its buttons do.
class AccessGateWindow final : private CanvasConstructor {
public:
    using Success = std::function<void(const std::string& sceneOnCancel)>;

    static void Open(std::string password, Success OnSuccess, std::string sceneOnCancel, bool destroyWindowOnSuccses);

    void CheckValidPassword() const;
    void DestroyWindow() const;
    void CancelGate() const;
    void LoadFirstScene() const { CancelGate(); }

private:
    AccessGateWindow();

    Success OnSuccess;
    engine::Ref<engine::ui::InputField> passwordInput;
    std::string targetValue;
    bool destroyWindowOnSuccses = false;
    std::string returnToSceneOnCancel;
};

}  // namespace game
