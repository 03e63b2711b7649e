/*
 * Renders pictures of car models from one or more sides and pastes them into a single PNG.
 * `MakeSheet` reads the options, has `Photograph` render the views of each car, and lays them out
 * row by row. All views of one car come before those of the next. The pictures share one size,
 * which the layout depends on.
 */
#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include "app/launch_options.h"
#include "content/cars/car_picture.h"
#include "engine/core/assets.h"

using namespace content;
using namespace engine;

namespace {

struct Options {
    std::string file;
    // Read when the options are created, before parsing; names from the command line replace the
    // list.
    std::vector<std::string> cars = nlohmann::json::parse(Assets::Read("cars/index.json"));
    std::vector<float> yaws{35};
    float pitch = 14;
    int width = 480;
    int columns = 4;
    // Negative means no skin. A number beyond the car's skins makes `at` throw in `Photograph`.
    int skin = -1;
    bool open = false;
};

/// Swings every hinged piece wide open and takes the glass out.
void OpenUp(const CarModel& model, PictureScene& scene) {
    // Items and pieces correspond by index, which is why glass gets an empty mesh instead of being
    // erased from the scene.
    for (size_t i = 0; i < model.pieces.size(); ++i) {
        const CarPiece& piece = model.pieces[i];
        if (piece.role == CarRole::Glass) scene.items[i].mesh = MakeMesh({});
        if (piece.hinges.empty()) continue;
        const CarHinge& hinge = piece.hinges.front();
        const Quat swing = AngleAxis(hinge.swing, hinge.axis);
        // Turns the piece about the hinge instead of the origin: a point p goes to swing * p +
        // anchor - swing * anchor, so the anchor itself stays put.
        scene.items[i].toWorld = Compose(hinge.anchor - swing * hinge.anchor, swing);
    }
}

std::vector<Bitmap> Photograph(const std::string& car, const Options& options) {
    const nlohmann::json look = nlohmann::json::parse(Assets::Read("cars/" + car + ".json")).at("look");
    const CarModel model = BuildCarModel(look);
    const std::vector<CarSkin> skins = CarSkins(look);
    PictureScene scene = CarPicture(model, options.skin < 0 ? nullptr : &skins.at(options.skin));
    size_t triangles = 0;
    // Counted before `OpenUp` empties the glass, so the figure covers the whole car with or
    // without `--open`.
    for (const PictureScene::Item& item : scene.items) triangles += item.mesh->Data().TriangleCount();
    fmt::print("{}: {} triangles\n", car, triangles);
    if (options.open) OpenUp(model, scene);
    scene.environment.sky.visible = true;

    std::vector<Bitmap> views;
    for (const float yaw : options.yaws) {
        // Each view starts from a fresh copy, so its sun and framing do not carry over to the
        // next.
        PictureScene view = scene;
        // The sun moves along with the yaw, to light each side from the same relative angle.
        view.environment.sun.azimuth = yaw + 35;
        view.Frame(yaw, options.pitch, 1.8f);
        // Integer arithmetic rounds the height down: a width of 480 gives 266.
        views.push_back(RenderPicture(view, options.width, options.width * 5 / 9));
    }
    return views;
}

int MakeSheet(int argc, char** argv) {
    Options options;
    CLI::App parser{"Draws cars side by side into a PNG file, for work on their looks."};
    parser.add_option("file", options.file)->required();
    parser.add_option("--cars", options.cars, "Names of sheets in assets/cars; all by default");
    parser.add_option("--yaw", options.yaws, "The sides to see each from, in degrees; 0 is the front");
    parser.add_option("--pitch", options.pitch);
    parser.add_option("--width", options.width, "Of one picture")->check(CLI::Range(16, 2048));
    parser.add_option("--columns", options.columns)->check(CLI::Range(1, 16));
    parser.add_option("--skin", options.skin, "The number of the skin that each wears");
    parser.add_flag("--open", options.open, "Opens everything that has a hinge");
    CLI11_PARSE(parser, argc, argv);

    std::vector<Bitmap> pictures;
    for (const std::string& car : options.cars)
        std::ranges::move(Photograph(car, options), std::back_inserter(pictures));
    const int count = static_cast<int>(pictures.size());
    const int height = pictures.at(0).Height();
    // Rounds the number of rows up: with 4 columns, 4 pictures take one row and 5 take two.
    Bitmap sheet(options.width * options.columns, height * ((count - 1) / options.columns + 1),
                 Environment{}.sky.horizon);
    // The first row gets the greatest vertical offset and the last row gets 0. With 6 pictures of
    // 480 x 266 in 4 columns, picture 5 goes to x = 480, y = 0.
    for (int i = 0; i < count; ++i)
        sheet.Paste(pictures[i], i % options.columns * options.width,
                    sheet.Height() - (i / options.columns + 1) * height);
    sheet.SavePng(options.file);
    return EXIT_SUCCESS;
}

}  // namespace

int main(int argc, char** argv) { return app::RunProgram(MakeSheet, argc, argv); }
