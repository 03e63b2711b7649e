#pragma once

#include <memory>
#include <string>

#include "engine/scene/component.h"
#include "game/game_shell/competition_type.h"
#include "game/game_shell/data/player_data_storage.h"

namespace game {

struct SkinHolderSO;

/// Carries the chosen car and battle mode from the menu into a level, and keeps the old progress record, whose fields
/// are its own. The first one lasts for the run; a later one stays inert.
class SaveManager : public engine::Component, public PlayerData_Storage {
public:
    /// The preference under which the cause of a lost connection waits for the menu.
    static constexpr std::string_view MULTIPLAYER_ERROR_KEY = "MULTIPLAYER_ERROR_KEY";

    static inline engine::Ref<SaveManager> instance;
    static inline game::CompetitionType CompetitionType = game::CompetitionType::None;

    // Set by the template.
    std::shared_ptr<const SkinHolderSO> skinHolderSO;

    std::string currentCarName = "vaz2109";  ///< An asset name.

    static void SetCompetitionType(game::CompetitionType competitionType) { CompetitionType = competitionType; }
    void Save() const;

private:
    void OnCreate() override;
    void OnDisable() override;
    void Load();
};

}  // namespace game
