#pragma once

#include "content/screens/kit/kit.h"
#include "game/framework/views/dialogue_panel.h"

namespace content {

/// Makes a dialogue a panel of the framework, such as a DialoguePanel or a PausePanel. It starts closed.
template <std::derived_from<game::DialoguePanel> Panel>
Panel& MakePanel(const Dialog& dialog) {
    Panel& panel = dialog.root.Add<Panel>();
    panel.pannel = dialog.frame.Hidden();
    panel.blocker = dialog.dimmer.Hidden();
    return panel;
}

/// Adds the rows for quality, volumes and language to a column that is 1200 wide and hidden at first. They take 460.
void AddSettingsRows(Node column);

/// The settings dialogue, closed. A button opens it with `OnClick(&panel, &SettingsPanel::OpenSettingsPannel)`.
/// In the menu, its version label is the hidden spot that opens the developers' menu.
game::SettingsPanel& AddSettingsDialog(Node screen, bool isInMenu = true);

}  // namespace content
