#include "game/battle/roster/nickname_setter.h"

#include "game/battle/roster/enemy_car_spawn.h"
#include "game/game_shell/extensions/enumerable_extensions.h"
#include "game/multiplayer/player_name_saver.h"
#include "game/vehicle/drive/car_controller.h"
#include "game/vehicle/hud/car_labels.h"

namespace game {
namespace {

constexpr std::string_view _nicknamesStr[]{
    "James", "John", "Robert",   "Michael",  "William",   "David", "Richard", "Joseph", "Charles",  "Thomas",  "Oliver",
    "Harry", "Mary", "Patricia", "Jennifer", "Elizabeth", "Linda", "Barbara", "Susan",  "Margaret", "Jessica",
};

}  // namespace

void NicknameSetter::OnCreate() {
    _instance = this;
    _queueNames = EnumerableExtensions::ToQueue(EnumerableExtensions::Randomize(_nicknamesStr));
    std::erase(_queueNames, PlayerNameSaver::GetPlayerName());
}

void NicknameSetter::OnEnable() {
    Listen(EnemyCarSpawn::OnEnemiesSpawn, &NicknameSetter::EnemyCarSpawn_OnEnemiesSpawn);
}

std::string NicknameSetter::GetName() {
    if (!_instance || _instance->_queueNames.empty()) return "";
    std::string name{_instance->_queueNames.front()};
    _instance->_queueNames.pop_front();
    return name;
}

void NicknameSetter::EnemyCarSpawn_OnEnemiesSpawn(const CarList& enemies) {
    for (const engine::Ref<CarController>& bot : enemies) bot->Nickname()->SetName(GetName());
    CarManager::Player()->Nickname()->SetName(PlayerNameSaver::GetPlayerName());
    OnNamesSetted.Raise(ArrayExtentions::Add(enemies, CarManager::Player()));
}

}  // namespace game
