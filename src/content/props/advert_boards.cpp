/*
 * Hangs a numbered row of advert boards under one holder object, each with a frame, a poster and
 * the component that reports a change of advert. The number ties these together: it names the
 * object, ends the placement id and picks the first poster, so reordering `places` changes which
 * id hangs where.
 */
#include "content/props/advert_boards.h"

#include "content/kit/mesh_builder.h"
#include "content/screens/house_adverts.h"
#include "engine/render/mesh_renderer.h"
#include "game/services/ads/in_game_ads.h"
#include "platform/adverts/ad_board.h"

namespace content {

using namespace engine;

namespace {

constexpr Vec2 kPosterUnits{1260, 420};
constexpr float kFrameWidth = 0.25f;  // Metres.
constexpr float kFrameDepth = 0.3f;

void AddBoard(SceneObject& holder, const BoardPlace& place, int number) {
    SceneObject& object = holder.AddChild(fmt::format("Board{}", number), place.position, Euler(0, place.yaw, 0));
    const float metresPerUnit = place.width / kPosterUnits.x;
    // A 14 m board has 14 / 1260 = 0.0111 m per unit, so its picture is 14 by 4.67 m and its frame
    // 14.5 by 5.17 m.
    const Vec2 size = kPosterUnits * metresPerUnit + 2 * kFrameWidth;

    auto& board = object.Add<platform::AdBoard>();
    board.placementId = fmt::format("{}_{}", holder.OwningScene().Name(), number);
    // The frame's front lies 5 cm behind the picture, so the two surfaces don't flicker through
    // each other.
    board.renderer = AddMesh(object.AddChild("Frame", {0, 0, kFrameDepth / 2 + 0.05f}),
                             MeshBuilder().Box({}, {size, kFrameDepth}).Build(), MakeMaterial({.color = theme::kInk}));

    AdvertPoster& poster =
        AdvertPoster::AddTo(AddWorldCanvas(object, "Face", kPosterUnits, metresPerUnit), AdvertPoster::Shape::Wide);
    poster.Show(number);
    board.OnAdvertChanged.Add(&poster, &AdvertPoster::Show);
}

}  // namespace

void AddAdvertBoards(Scene& scene, std::span<const BoardPlace> places) {
    SceneObject& holder = scene.Add("AdvertBoards");
    for (int number = 0; const BoardPlace& place : places) AddBoard(holder, place, number++);
    // The right side is evaluated first, so the visibility manager is added before the ad holder.
    holder.Add<game::InGameAdHolder>().adVisibilityManager = holder.Add<game::InGameAdVisibilityManager>();
}

}  // namespace content
