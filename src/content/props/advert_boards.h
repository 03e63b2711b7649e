#pragma once

#include <span>

#include "engine/scene/scene.h"

namespace content {

struct BoardPlace {
    engine::Vec3 position;  ///< Of the middle of the picture.
    float yaw = 0;          ///< Degrees. It is read by someone who looks this way.
    float width = 14;       ///< Metres; it is a third as high.
};

/// A level's advert boards, to hang on its walls and stands. They are not solid. Where no adverts are served, each
/// keeps a poster of its own.
void AddAdvertBoards(engine::Scene& scene, std::span<const BoardPlace> places);

}  // namespace content
