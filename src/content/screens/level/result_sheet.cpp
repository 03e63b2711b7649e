/*
 * Builds the end sheet at the right of the level screen, with the pause panel's restart and garage
 * buttons under an empty prize row.
 */
#include "content/screens/level/result_sheet.h"

#include "content/screens/level/pause_screen.h"

namespace content {

using namespace theme;

ResultSheet AddResultSheet(const Hud& hud, std::string name, Words title) {
    const Node root = AddNode(hud.screen, std::move(name)).Hidden();
    // The sheet takes the place of "Paused", which moves up one and so lies over it; the pause
    // panel must therefore be built first.
    root.Object().SetSiblingIndex(hud.screen.Object().FindChild("Paused")->SiblingIndex());
    const auto column =
        MakeColumn(AddPanel(root, "Sheet", kSheet).Size(760, 0).FitHeight().At(kMidRight, {-90, 0}), 22).Pad(48);
    const auto heading = AddHeading(column, "Title", std::move(title), 64).Height(100).Accent();
    const auto prize = AddRow(column, "Prize").Height(170);
    AddRestartButton(column, Tone::Accent);
    AddGarageButton(column);
    return {root, heading, prize};
}

}  // namespace content
