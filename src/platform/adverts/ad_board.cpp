/*
 * Counts the seconds for which a board is in view and turns them into events: one second raises
 * the impression, and twenty seconds or a press bring the next advert and set the count back to
 * zero. The count stands still while the service is stopped or the board is out of view, so
 * several short glances add up.
 */
#include "platform/adverts/ad_board.h"

#include "engine/core/clock.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene_object.h"
#include "platform/adverts/ad_service.h"

namespace platform {

using namespace engine;

namespace {

constexpr float kSecondsToCountAsSeen = 1;
constexpr float kSecondsPerAdvert = 20;

// The ray hits if it has entered the box on all three axes before it leaves on one; the zero rules
// out a box behind the origin. From z -5 along +z, a box from -1 to 1 on each axis gives entry 4
// and exit 6: a hit.
bool Hits(Vec3 origin, Vec3 direction, const Bounds& box) {
    const Vec3 toMin = (box.min - origin) / direction;
    const Vec3 toMax = (box.max - origin) / direction;
    const Vec3 entry = glm::min(toMin, toMax);
    const Vec3 exit = glm::max(toMin, toMax);
    return std::max({entry.x, entry.y, entry.z, 0.f}) <= std::min({exit.x, exit.y, exit.z});
}

}  // namespace

void AdBoard::OnLateFrame() {
    if (!BoardService::isRunning || !renderer->IsVisible()) return;
    if (!_secondsInView || *_secondsInView >= kSecondsPerAdvert || WasPressed()) {
        _secondsInView = 0;
        OnAdvertChanged.Raise(AdService::NextAdvert());
    }
    // Taken before the time is added, so that only the crossing raises the impression: 0.98 s plus
    // 0.03 s does, the frame after does not.
    const bool wasSeen = *_secondsInView >= kSecondsToCountAsSeen;
    *_secondsInView += Clock::UnscaledDelta();
    if (!wasSeen && *_secondsInView >= kSecondsToCountAsSeen)
        BoardService::OnImpression.Raise({.placementId = placementId});
}

bool AdBoard::WasPressed() const {
    if (!isClickable || !BoardService::camera) return false;
    return std::ranges::any_of(Input::Touches(), [&](const Touch& touch) {
        const Ray ray = BoardService::camera->ScreenRay(touch.position);
        const SceneObject& face = renderer->Object();
        return touch.phase == TouchPhase::Began &&
               Hits(face.PointToLocal(ray.origin), face.VectorToLocal(ray.direction), renderer->mesh->LocalBounds());
    });
}

}  // namespace platform
