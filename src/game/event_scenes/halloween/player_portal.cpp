/*
 * Sends the player's car from one gate to its partner and hides it behind a mask as it drives in.
 * A PortalTrigger raises OnEnter, PlayerPortal::Teleport moves the car, and the shared OnTeleport
 * event then silences the masks of all listening portals for a while. The controller polls the
 * portals each frame and changes the car's render order when it comes near one or leaves.
 */
#include "game/event_scenes/halloween/player_portal.h"

#include <ranges>

#include "engine/physics/collider.h"
#include "game/battle/game_controller.h"
#include "game/battle/roster/car_manager.h"
#include "game/event_scenes/effects/scene_looks.h"
#include "game/vehicle/camera/camera_controller.h"
#include "game/vehicle/drive/car_controller.h"

namespace game::Vantor::Halloween {

using namespace engine;

/// The tag would not do: the bots carry it too.
void PortalTrigger::OnTriggerBegin(Collider& other) {
    const Ref<CarController> car = CarManager::Player();
    if (car && other.Body() == car->RB()) OnEnter.Raise();
}

void PlayerPortal::OnEnable() {
    Listen(OnTeleport, [this] { _busyUntil = Clock::Time() + _teleportcouldown; });
    for (const Ref<PortalTrigger>& trigger : _portalTriggers) Listen(trigger->OnEnter, &PlayerPortal::Teleport);
}

void PlayerPortal::Teleport() {
    CarController& car = *CarManager::Player();
    const SceneObject& exit = *_connectedPortal->SpawnPoint;
    // One vector gives both direction and speed: an exit at (0, 0, 12) from its portal sends the
    // car along +z at 12 m/s. An exit set higher than the portal adds upward speed. The heading
    // comes from the exit's own yaw, so the template must make the two agree.
    const Vec3 velocity = exit.Position() - _connectedPortal->Object().Position();
    car.Place(exit.Position(), exit.EulerAngles().y, Length(velocity));
    // A tow chain and loose doors come along.
    for (const Ref<RigidBody>& body : car.Object().GetAllInChildren<RigidBody>()) body->SetVelocity(velocity);
    CameraController::Instance->CutToCar();
    OnTeleport.Raise();
}

void PlayerPortal::OnFrame() {
    constexpr float kInside = 4;
    constexpr float kNear = 10;
    // This leaves _inPortal as it was, so the controller goes by the state before the teleport
    // until the time is up.
    if (Clock::Time() < _busyUntil) return ShowMasks(false, false);
    const Ref<CarController> car = CarManager::Player();
    if (!car) return;

    const auto distanceTo = [&](const SceneObject& it) { return Distance(car->Object().Position(), it.Position()); };
    // Within 4 the last choice stands, since the farther mask would become the nearer one as the
    // car crosses the middle. From 4 up to 10 the choice is made anew in each frame, and from 10
    // on both masks are off.
    if (distanceTo(Object()) < kInside) return;
    _inPortal = distanceTo(Object()) < kNear;
    const bool isFirstFarther = distanceTo(*_mask1) > distanceTo(*_mask2);
    ShowMasks(_inPortal && isFirstFarther, _inPortal && !isFirstFarther);
}

void PlayerPortal::ShowMasks(bool first, bool second) {
    _mask1->SetActive(first);
    _mask2->SetActive(second);
}

void PlayerPortalController::OnEnable() {
    Listen(GameController::OnSetPlayerCarController, &PlayerPortalController::TakeCar);
}

void PlayerPortalController::OnStart() {
    // Covers a player's car that was set before this component began to listen.
    if (meshRenderers.empty() && CarManager::Player()) TakeCar();
}

void PlayerPortalController::TakeCar() {
    meshRenderers = CarManager::Player()->Object().GetAllInChildren<MeshRenderer>();
}

bool PlayerPortalController::IsInPortal() const {
    return std::ranges::any_of(_portalTriggers, [](Ref<PlayerPortal> portal) { return portal->InPortal(); });
}

void PlayerPortalController::OnFrame() {
    // The two are equal just when something must change: near a portal with the usual orders, or
    // away from it with changed ones. Otherwise the materials are left alone.
    if (IsInPortal() == _isStartRenderQueue) {
        _isStartRenderQueue ? SetRenderQueue(MaskObject::kRenderOrder) : SetStartRenderQueue();
    }
}

/// The orders are noted only now, since lamps and paint change their materials during play.
void PlayerPortalController::SetRenderQueue(int queue) {
    // Without this, a second call would note the order set by the first as the one to go back to.
    SetStartRenderQueue();
    _isStartRenderQueue = false;
    std::erase(meshRenderers, Ref<MeshRenderer>{});
    for (const Ref<MeshRenderer>& renderer : meshRenderers) {
        renderer->receiveShadows = false;
        for (const MaterialPtr& material : renderer->materials) {
            // A material shared by two renderers is noted twice: first with its own order, say
            // 2000, then with `queue`.
            _meshRenderersQueue.emplace_back(material, std::exchange(material->renderOrder, queue));
        }
    }
}

void PlayerPortalController::SetStartRenderQueue() {
    // Backwards, so that the first note of a material that two renderers share wins.
    for (const auto& [material, order] : _meshRenderersQueue | std::views::reverse) material->renderOrder = order;
    _meshRenderersQueue.clear();
    _isStartRenderQueue = true;
}

}  // namespace game::Vantor::Halloween
