#pragma once

#include <chrono>

#include "game/game_shell/scenes/scenes.h"

namespace game {

/// 1 on the first of January.
int DayOfYear(std::chrono::local_seconds time);

/// Progress that is kept in the preferences.
class Storage {
public:
    /// The day of the year on which the last daily reward was claimed; at first, yesterday.
    static int DayofYear();
    static void SetDayofYear(int day);
    /// How many days of the daily pass have been opened.
    static int CanOpenCar();
    static void SetCanOpenCar(int days);
    static int Level();
    static void SetLevel(int level);

    // These are stored, but read back only within the run.
    static int Points() { return _points; }
    static void SetPoints(int points);
    static int GiftCarSprite() { return _giftCarSprite; }
    static void SetGiftCarSprite(int sprite);
    static Scenes SceneLevel() { return _sceneLevel; }
    static void SetSceneLevel(Scenes scene);
    static bool LevelIsOpen() { return _levelIsOpen; }
    static void SetLevelIsOpen(bool open);

    static inline int CoinAfterLvl = 0;

private:
    static inline int _points = 0;
    static inline int _giftCarSprite = 0;
    static inline Scenes _sceneLevel = Scenes::None;
    static inline bool _levelIsOpen = false;
};

}  // namespace game
