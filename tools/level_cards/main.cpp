/*
 * Launches the game on a throwaway data folder, loads the chosen levels one after another and
 * saves a JPEG of each. `Bake` keeps one game alive throughout, and `Photograph` switches scenes
 * within it, so global settings carry over from level to level. Time advances only through `Run`,
 * frame by frame, and every wait is therefore counted in frames.
 */
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <fstream>

#include "app/game.h"
#include "content/levels/levels.h"
#include "engine/core/assets.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "engine/render/quality.h"
#include "engine/render/renderer.h"
#include "engine/scene/frame_loop.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "game/battle/roster/car_manager.h"
#include "game/game_shell/save_manager.h"
#include "game/game_shell/scenes/scene_loader.h"
#include "game/game_shell/var_static.h"
#include "game/vehicle/drive/car_controller.h"

using namespace content;
using namespace engine;
using namespace game;

namespace {

constexpr int kFrameRate = 60;
// Thirty seconds of game time, or 1800 frames; the real time may differ.
constexpr int kMostLoadingFrames = 30 * kFrameRate;

struct Options {
    std::vector<std::string> levels;
    std::filesystem::path folder = Assets::Folder();
};

void Run(int frames) {
    // Each frame advances by the same 1/60 second however long it takes to draw.
    for (int i = 0; i < frames; ++i) FrameLoop::RunFrame(1.0 / kFrameRate);
}

void AwaitScene(const std::string& name) {
    // The name alone is not enough, since the loader may still be busy when the scene is already
    // active.
    for (int frames = 0; World::ActiveScene().Name() != name || SceneLoader::IsLoadingLevel(); ++frames) {
        if (frames > kMostLoadingFrames) throw std::runtime_error{name + " does not load"};
        Run(1);
    }
}

void Pose(RigidBody& car, const Place& place) {
    // Starts slightly above the given place and at rest, so that the car drops onto its wheels
    // without any motion left from before.
    car.SetPosition(place.position + kUp * 0.2f);
    car.SetRotation(Euler(0, place.yaw, 0));
    car.SetVelocity({});
    car.SetAngularVelocity({});
}

Bitmap Photograph(const LevelInfo& level) {
    // Set before the switch, so that these choices already hold while the level loads.
    SaveManager::instance->currentCarName = level.card.model;
    SaveManager::SetCompetitionType(CompetitionType::None);
    VarStatic::SpawnBot = false;
    SceneLoader::SwitchToScene(level.Name());
    AwaitScene(level.Name());
    // Gives the level a second of play before the car is moved.
    Run(kFrameRate);
    // Without a place in the level's card, the car stays where the level has put it.
    if (level.card.car) Pose(*CarManager::Player()->RB(), *level.card.car);

    auto& camera =
        World::Create("CardCamera", level.card.eye, LookRotation(level.card.target - level.card.eye)).Add<Camera>();
    camera.fieldOfView = level.card.fieldOfView;
    camera.farClip = 3000;
    camera.priority = 100;
    // Lets the scene play on to the wanted moment: 1.5 seconds make 90 frames.
    Run(RoundToInt(level.card.seconds * kFrameRate));

    // Screens and name tags are left out.
    for (const Ref<ui::Canvas>& canvas : ui::Canvas::Roots()) {
        // Canvases that stand in the world stay visible unless they belong to the player's car.
        if (canvas->mode == ui::Canvas::Mode::Overlay || canvas->Object().IsWithin(CarManager::Player()->Object()))
            canvas->SetEnabled(false);
    }
    // The highest quality is needed only for the picture. The frame after it draws with that level
    // and without the hidden canvases.
    Quality::SetLevel(Quality::kLevelCount - 1);
    Run(1);
    // The game runs at four times the card's size in each direction, so halving twice brings the
    // picture to the size of the card.
    return Renderer::Capture().Halved().Halved();
}

void Save(const Bitmap& picture, const std::filesystem::path& file) {
    std::filesystem::create_directories(file.parent_path());
    const std::vector<uint8_t> bytes = picture.EncodeJpeg();
    std::ofstream stream{file, std::ios::binary};
    // A file that could not be opened fails here too. The flush brings out errors that buffering
    // would otherwise hide until the stream closes.
    if (!stream.write(reinterpret_cast<const char*>(bytes.data()), std::ssize(bytes)).flush())
        throw std::runtime_error{"cannot write " + file.string()};
    fmt::print("{}\n", file.string());
}

void Bake(const Options& options, const std::filesystem::path& dataFolder) {
    app::Game game{{.dataFolder = dataFolder, .size = kLevelCardSize * 4}};
    game.Launch();
    AwaitScene("Menu");
    for (const LevelInfo& level : Levels()) {
        // An empty list stands for all levels.
        if (options.levels.empty() || std::ranges::count(options.levels, level.Name()))
            Save(Photograph(level), options.folder / level.CardFile());
    }
}

int BakeCards(int argc, char** argv) {
    std::vector<std::string> names;
    for (const LevelInfo& level : Levels()) names.push_back(level.Name());
    Options options;
    CLI::App parser{
        "Photographs levels, each from the view in its row of the level table, for their cards in the menu."};
    // Names outside the level table are refused here, before the game is launched.
    parser.add_option("levels", options.levels, "All by default")->check(CLI::IsMember(names));
    parser.add_option("--into", options.folder, "The folder that holds cards/; the game's assets by default");
    CLI11_PARSE(parser, argc, argv);

    // The process id keeps runs at the same time out of each other's folder.
    const auto dataFolder = std::filesystem::temp_directory_path() / fmt::format("crumple-cards-{}", getpid());
    Bake(options, dataFolder);
    // The game is local to `Bake`, so it has been destroyed by now and no longer uses the folder.
    std::filesystem::remove_all(dataFolder);
    return EXIT_SUCCESS;
}

}  // namespace

int main(int argc, char** argv) { return app::RunProgram(BakeCards, argc, argv); }
