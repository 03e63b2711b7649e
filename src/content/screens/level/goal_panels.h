#pragma once

#include "content/screens/level/hud.h"
#include "game/game_shell/scenes/scenes.h"

/// The screens of a drive alone that can be won or lost. Texts are given by their keys.
namespace content {

/// Hidden. It leads on to the level `next`, to another try, or to the garage.
Node AddWinPanel(const Hud& hud, const std::string& title, game::Scenes next);
/// Hidden. It leads to another try, or to the garage.
Node AddLosePanel(const Hud& hud, const std::string& title);

struct PrizePanel {
    Node root;  ///< Hidden.
    Widget<ui::Label> title;
    Widget<ui::Stack> prize;  ///< An empty row.
};

/// For a level that pays on the spot. It leads to another try, or to the garage.
PrizePanel AddPrizePanel(const Hud& hud, std::string name, Words title = {});

/// Says what there is to do, for the first seconds of the level.
void AddBriefing(const Hud& hud, const std::string& text);
/// A count under the timer, such as of laps. It asks `text` what to show in each frame.
void AddTally(const Hud& hud, Icon icon, std::function<std::string()> text);

}  // namespace content
