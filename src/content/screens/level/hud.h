#pragma once

#include "content/screens/kit/kit.h"

namespace game {
class CompleteButtle;
class GameController;
class MobileUI;
}  // namespace game

namespace content {

/// The screen of a level, and the places on it where a level may add its own.
struct Hud {
    Node screen;              ///< For panels that cover everything.
    Node play;                ///< Shown from the start of the battle to its end; clear of notches and the banner.
    Widget<ui::Stack> top;    ///< A column in the middle of its top edge, under the timer.
    Widget<ui::Stack> purse;  ///< A row in its top right corner, with the money.
    Widget<ui::Label> timer;  ///< Its parent is hidden until a competition shows it.
    game::MobileUI& controls;
    game::CompleteButtle& ending;
};

/// The controls, health, boards and death buttons, the table and countdown before a battle, and the pause and end
/// panels, all wired to the controller.
Hud AddHud(engine::Scene& scene, game::GameController& controller);

}  // namespace content
