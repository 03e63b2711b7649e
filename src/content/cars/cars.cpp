/*
 * Assembles whole cars, and the assets that list them, from the car sheets. BuildCar runs as a
 * template's builder and puts running gear, tuning, body, driver's place, name tag, effects and
 * sounds on one root object; some of these steps read what an earlier one added, so their order
 * matters. Templates are kept one per sheet, while the car holder and the skin holder go through
 * the sheets in the garage's order.
 */
#include "content/cars/cars.h"

#include "content/cars/car_body.h"
#include "content/cars/car_tuning.h"
#include "content/cars/player_rig.h"
#include "content/cars/running_gear.h"
#include "content/effects/car_effects.h"
#include "content/effects/grounds.h"
#include "content/screens/kit/kit.h"
#include "engine/render/light.h"
#include "engine/scene/resources.h"
#include "game/garage/paint/material_saver.h"
#include "game/garage/paint/skin_holder.h"
#include "game/multiplayer/car_network.h"
#include "game/vehicle/damage/car_health.h"
#include "game/vehicle/damage/vehicle_damage_controller.h"
#include "game/vehicle/data/balance.h"
#include "game/vehicle/drive/car_controller.h"
#include "game/vehicle/effects/car_lighting.h"
#include "game/vehicle/effects/ground_shadow.h"
#include "game/vehicle/hud/car_labels.h"
#include "game/vehicle/vehicle_layers.h"
#include "platform/realtime/network_view.h"

namespace content {
namespace {

using namespace engine;
using namespace game;

Bounds BoundsOf(const CarModel& model) {
    Bounds bounds;
    // Pieces are in car space, so their boxes merge without any transform. The wheels and the
    // steering wheel are not counted.
    for (const CarPiece& piece : model.pieces) bounds.Include(piece.mesh->LocalBounds());
    return bounds;
}

void AddDriversPlace(CarController& car, VehicleDamageController& damage, const CarModel& model) {
    const CarSteeringWheel& wheel = model.steeringWheel;
    car.FirstPersonCameraPos = car.Object().AddChild("DriverEye", model.driverEye);
    car.SteerWheel = car.Object().AddChild("SteeringWheel", wheel.centre, AngleAxis(wheel.tilt, kRight));
    car.SteerWheelMaxAngle = 200;
    MeshRenderer& renderer = AddMesh(*car.SteerWheel, wheel.mesh, wheel.materials);
    renderer.castShadows = false;
    renderer.drawDistance = 15;
    damage.IgnoreDeformMeshes.emplace_back(renderer);
}

/// The driver's name and a health bar over the roof, and the place where damage numbers rise.
void AddTag(CarController& car, float roofHeight) {
    SceneObject& tag = car.Object().AddChild("Tag", {0, roofHeight + 0.75f, 0});
    tag.Add<CarTag>();
    const Node canvas = AddWorldCanvas(tag, "Canvas", {260, 90}, 0.009f);
    const Node plate = AddNode(canvas, "Plate");
    const auto bar = AddBar(plate, "Health").Size(170, 17).At(kBottom, {0, 10});

    car._nickname = plate.Add<Nickname>();
    car._nickname->label = AddHeading(plate, "Name", "", 44).Size(260, 54).At(kTop).Outlined();

    auto& health = car.Object().Add<CarHealth>();
    health.healthCanvas = plate;
    health.healthImage = FillOf(bar);
    health.changeColor = true;
    health.from = theme::kGood;
    health.to = Color::Hex(0xFF2000);
    health._poolRoot = AddNode(canvas, "Damage").Size(10, 10).At(kTop, {0, 25});
    health._poolRoot->SetLocalScale(Vec3{2.2f});
    car.carHealth = health;
}

void AddPaint(SceneObject& root) {
    auto& paint = root.Add<MaterialSaver>();
    // Searches the objects under the root, inactive ones too, so it must run after the body is in
    // place. Each painted renderer replaces `carMaterial`, so the paint of the last one found
    // stays there.
    for (const Ref<MeshRenderer>& renderer : root.GetAllInChildren<MeshRenderer>(Inactive::Include)) {
        const auto painted = std::ranges::find(renderer->materials, Shading::Paint, &Material::shading);
        if (painted == renderer->materials.end()) continue;
        paint.carMaterial = *painted;
        paint.colorRenderer.push_back(renderer);
    }
}

void BuildCar(SceneObject& root, const CarSheet& sheet) {
    const CarModel& model = sheet.model();
    const Bounds bounds = BoundsOf(model);
    root.SetLayer(kVehicleLayer);
    root.SetTag(std::string(kCarTag));

    auto& car = root.Add<CarController>();
    car._carScriptableObject = sheet.data;
    car.TrailerConnectorMask = LayerMask::Of({kHitchLayer});
    car.TrailerConnectorPosition = root.AddChild("Hitch", {0, 0.45f, bounds.min.z - 0.2f});
    // TuneCar loops over the car's wheels, so the running gear has to come first.
    AddRunningGear(car, model.wheels, {sheet.mass, sheet.grip});
    TuneCar(car, sheet);

    auto& damage = root.Add<VehicleDamageController>();
    damage.deformationStrength = sheet.deformationStrength;
    damage.deformationDamageMultiplyer = sheet.deformationDamageMultiplyer;
    damage.NoiseSize = 0.008f;
    AddCarBody(car, damage, model);
    AddDriversPlace(car, damage, model);
    AddTag(car, bounds.max.y);

    // The engine object must exist by now, so this follows AddCarBody. The block's mesh is in car
    // space, so the middle of its top can be handed on without a transform.
    const Bounds engine = car.EngineDamageableObject->Object().Get<MeshRenderer>()->mesh->LocalBounds();
    AddCarEffects(root, model.exhausts, WithY(engine.Center(), engine.max.y), model.wheels.back().width);
    AddCarSounds(root, sheet.voice);
    root.Add<CarLighting>();
    // Lies on the ground under the middle of the body, which need not be the car's origin.
    SceneObject& shadow = root.AddChild("Shadow", WithY(bounds.Center(), 0));
    shadow.Add<BlobShadow>().size = {bounds.Size().x, bounds.Size().z};
    shadow.Add<GroundShadow>();
    AddPaint(root);
    root.Add<platform::NetworkView>();
    root.Add<CarNetwork>();
}

}  // namespace

void RegisterCars() {
    SetUpVehicleLayers();
    BindDrivingKeys();
    Resources::Register<game::Settings>("Settings", [] {
        const Template rig{"PlayerController", BuildPlayerRig};
        return std::make_shared<game::Settings>(
            game::Settings{.ResourcesSettings = {rig, rig, {"GroundDetection", BuildGroundDetection}}});
    });
}

const Template& CarTemplate(std::string_view assetName) {
    static std::map<const CarSheet*, Template> templates;
    const CarSheet& sheet = CarSheetOf(assetName);
    // The key is the sheet's address, which stays put because the list of sheets doesn't change.
    // Map entries don't move either, so a returned reference survives later calls. An entry is
    // filled when first asked for, and its builder holds only a reference to the sheet, so no
    // model is built here.
    Template& car = templates[&sheet];
    if (!car) car = {sheet.data->AssetName, [&sheet](SceneObject& root) { BuildCar(root, sheet); }};
    return car;
}

void AddCarHolder(SceneObject& object) {
    auto& holder = object.Add<CarSOHolder>();
    // Both lists grow together, so a car and its template have the same index.
    for (const CarSheet& sheet : CarSheets()) {
        holder._allCarsList.push_back(sheet.data);
        holder._localCarPrefabs.push_back(CarTemplate(sheet.data->AssetName));
    }
}

std::shared_ptr<const SkinHolderSO> MakeSkinHolder() {
    auto holder = std::make_shared<SkinHolderSO>();
    for (const CarSheet& sheet : CarSheets()) {
        SkinHolder& car = holder->_skinHolders.emplace_back(sheet.data->AssetName);
        // A number is the car's type times `kSkinsPerCar` plus the skin's place in the list: the
        // third skin of type 2 gets 2 * kSkinsPerCar + 2. Numbers stay unique while no car has
        // more than `kSkinsPerCar` skins and no two cars share a type.
        for (int number = static_cast<int>(sheet.data->TypeCar) * kSkinsPerCar; const CarSkin& skin : sheet.skins) {
            car._skinsHolder.push_back(
                {number++, false, skin.texture, ui::MakeSprite(skin.swatch), skin.paint, skin.price});
        }
    }
    return holder;
}

Template DamageTextTemplate() {
    return {"DamageText", [](SceneObject& root) {
                root.Add<DamageText>().label = AddHeading(root, "Number", "", 64).Size(200, 100).Outlined();
            }};
}

}  // namespace content
