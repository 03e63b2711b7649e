#pragma once

#include "app/launch_options.h"

namespace app {

/// The whole game, put together. There is one to a process; whoever makes it runs its frames.
class Game {
public:
    /// Opens the settings and the data folder, and installs the modules and the content. Throws, with a line for the
    /// player, when that cannot be done.
    explicit Game(const LaunchOptions& options);
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;
    /// Quits in order.
    ~Game();

    /// Runs the start-up entries and loads the first scene.
    void Launch();
};

}  // namespace app
