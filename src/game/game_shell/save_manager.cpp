/*
 * Reads the progress record from its file when the first manager is created, and writes it back
 * when Save is called. The record's fields are inherited, so Load fills them in one assignment and
 * then mends values that the game cannot start from.
 */
#include "game/game_shell/save_manager.h"

#include "engine/core/assets.h"
#include "engine/core/log.h"
#include "engine/scene/world.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/preferences.h"

namespace game {
namespace {

constexpr size_t kCarsOfAnOldRecord = 13;

std::filesystem::path RecordFile() { return platform::DataFolder::Path() / "playerInfo.dat"; }

}  // namespace

void SaveManager::OnCreate() {
    if (instance) return;
    instance = this;
    engine::World::Keep(Object());
    Load();
}

void SaveManager::OnDisable() { platform::Preferences::SetString(MULTIPLAYER_ERROR_KEY, ""); }

void SaveManager::Save() const { platform::WriteFileAtomically(RecordFile(), Serialize()); }

void SaveManager::Load() {
    const std::optional<std::string> bytes = engine::ReadFile(RecordFile());
    // Without a file the default values stand. An unreadable record leaves them too, but is
    // logged.
    if (!bytes) return;
    const std::optional<PlayerData_Storage> record = Deserialize(*bytes);
    if (!record) return engine::Log::Error("{} holds no progress record", RecordFile().string());

    // Only the inherited part is replaced; `currentCarName` and `skinHolderSO` keep their values.
    static_cast<PlayerData_Storage&>(*this) = *record;
    if (level == 0) level = 1;
    currentCar = std::max(currentCar, 0);
    // A record with no car list gets 13 entries with the first one unlocked, so that there is a
    // car to drive.
    if (carsUnlocked.empty()) {
        carsUnlocked.resize(kCarsOfAnOldRecord);
        carsUnlocked[0] = true;
    }
}

}  // namespace game
