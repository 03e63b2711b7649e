#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/render/mesh_renderer.h"
#include "game/battle/game_controller.h"

namespace game {

/// A car's own paint: its colour and skin, as the player has chosen and stored them. An offline bot wears a random
/// skin, and another player's car what its announcement says.
class MaterialSaver : public engine::Component {
public:
    // Set by the template.
    engine::MaterialPtr carMaterial;  ///< Replaced by a copy, in the renderers too.
    std::vector<engine::Ref<engine::MeshRenderer>> colorRenderer;
    float _currentSmoothness = 0.95f;  ///< From quality level 2 up.

    static constexpr const char* ColorID = "COLOR";
    static constexpr const char* TextureKEY = GameController::TextureKEY;

    /// The preference that holds a car's chosen skin.
    static std::string SkinKey(const std::string& carAssetName) { return carAssetName + "_" + TextureKEY; }
    /// The skin that is stored for the chosen car.
    static int TextureID();
    static void SetTextureID(int index);

    /// An index that names no skin gives the car's default one, with the stored colour if that is asked for.
    void LoadTexture(int indexTexture, const std::string& carAssetName, bool saveId, bool applySavedColor);
    void SetTexture(std::shared_ptr<engine::Texture> texture) { carMaterial->texture = std::move(texture); }

    /// These paint, and store nothing.
    void SetColor(engine::Color color) { carMaterial->color = color; }
    void SetColor(int colorCode);
    /// This stores, and paints nothing.
    void SaveColor(engine::Color color) const;
    engine::Color GetColor() const { return carMaterial->color; }
    int GetColorEncode() const;
    /// The stored colour.
    std::optional<engine::Color> TryGetColor() const;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void FollowQuality();
    const std::string& AssetName() const;

    std::string saveKey;
};

}  // namespace game
