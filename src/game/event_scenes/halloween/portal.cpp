/*
 * Opens a portal near the player at intervals and sends a ghost train out of it. PortalController
 * waits, moves the portal to a spawn point and opens it; enabling the portal starts the warning,
 * after which the train is switched on. The portal closes when its life is over or the train hits
 * a wall. Closing puts the train away and raises OnPortalDisabled, which lets the controller's
 * wait begin again.
 */
#include "game/event_scenes/halloween/portal.h"

#include "engine/physics/contact.h"
#include "engine/render/camera.h"
#include "game/battle/roster/car_manager.h"
#include "game/vehicle/drive/car_controller.h"

namespace game::Vantor::Halloween {

using namespace engine;

namespace {

bool IsOnScreen(Vec3 point) {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return false;
    const Vec3 seen = camera->WorldToViewport(point);
    // A point behind the camera can also project into the 0 to 1 range, so the depth must be
    // checked too.
    return seen.z > 0 && seen.x >= 0 && seen.x < 1 && seen.y >= 0 && seen.y < 1;
}

}  // namespace

// The train

void PortalTrain::OnEnable() {
    const Vec3 angles = _trainPosition->EulerAngles();
    Object().SetPose(_trainPosition->Position(), Euler(0, angles.y, angles.z));
    // The same body is used for each run and would otherwise keep the speed of the last one.
    rg->SetVelocity({});
    for (const Ref<ParticleSystem>& effect : _particles) effect->Play();
}

void PortalTrain::OnDisable() {
    for (const Ref<ParticleSystem>& effect : _particles) {
        if (effect) effect->Stop();
    }
}

void PortalTrain::OnStart() {
    if (!dir) BlowHorn();
}

/// Not a routine, which would end when the train is put away.
void PortalTrain::BlowHorn() {
    Horn->Play();
    Tween::DelayedCall(this, hornTime, [this] { BlowHorn(); }).SetRealTime(false);
}

void PortalTrain::OnFrame() {
    // Frames go on during a pause, and their pushes would pile up.
    if (Clock::Delta() > 0) rg->AddImpulse(Object().Forward() * (dir ? -speed : speed));
    // The lists may differ in length: with three effects and two points, the third effect is not
    // moved.
    for (size_t i = 0; i < std::min(_particles.size(), _particlePoints.size()); ++i) {
        _particles[i]->Object().SetPose(_particlePoints[i]->Position(), _particlePoints[i]->Rotation());
    }
}

void PortalTrain::OnContactBegin(const Contact& contact) {
    if (contact.otherObject && contact.otherObject->Layer() == kWallLayer) OnHitWall.Raise();
}

// The portal

void Portal::PastePortal() {
    // Turned before it is shown, so that it does not appear facing the way it did last time.
    FaceCamera();
    Object().SetActive(true);
}

void Portal::FaceCamera() {
    if (const Ref<Camera> camera = Camera::Main()) _portal->LookAt(camera->Object().Position());
}

void Portal::OnEnable() {
    constexpr float kWarningSeconds = 2;
    _timer = 0;
    // The warning is part of the portal's life: with a _lifeTime of 5, the train has about 3
    // seconds at most.
    _release = Tween::DelayedCall(this, kWarningSeconds, [this] { _train->Object().SetActive(true); });
    Listen(_train->OnHitWall, &Portal::Close);
}

void Portal::OnDisable() {
    // A portal that closes during the warning would otherwise still let its train out.
    _release.Kill();
    if (_train) _train->Object().SetActive(false);
}

void Portal::OnFrame() {
    if (_timer >= _lifeTime) return Close();
    FaceCamera();
    _timer += Clock::Delta();
}

void Portal::Close() {
    Object().SetActive(false);
    OnPortalDisabled.Raise();
}

// Its timing

void PortalController::OnEnable() {
    Listen(_portal->OnPortalDisabled, [this] { _isPortalActive = false; });
}

void PortalController::OnFrame() {
    if (_isPortalActive) return;
    _timer += Clock::Delta();
    const Ref<CarController> car = CarManager::Player();
    // The timer runs on while there is no car, so an overdue portal opens as soon as one exists.
    if (_timer < _coldownTime || !car || _spawnPoints.empty()) return;

    // The timer stands still while the portal is open, so this zero is where the wait starts after
    // closing.
    _timer = 0;
    _isPortalActive = true;
    // The portal must be in place before PastePortal, which turns it to the camera from where it
    // stands.
    _portal->Object().SetPosition(ChooseSpawnPoint(car->Object().Position()).Position());
    _portal->PastePortal();
}

SceneObject& PortalController::ChooseSpawnPoint(Vec3 car) const {
    // The first point is the fallback and need not be in view; the list must not be empty. If it
    // is 40 away, a visible point at 30 wins over an unseen one at 20. If it is 10 away, it beats
    // both.
    Ref<SceneObject> chosen = _spawnPoints.at(0);
    for (const Ref<SceneObject>& point : _spawnPoints) {
        const bool isNearer = Distance(point->Position(), car) < Distance(chosen->Position(), car);
        if (isNearer && IsOnScreen(point->Position())) chosen = point;
    }
    return *chosen;
}

}  // namespace game::Vantor::Halloween
