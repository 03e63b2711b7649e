/*
 * Builds a CarModel from the look in a car's JSON sheet. BuildCarModel derives a CarShape from the
 * look and lets one function after another add to the same CarParts. Assembly then welds the parts
 * into named pieces with roles, materials and hinges, and adds wheels and collision hulls. Most
 * geometry is given for the right side and mirrored across x = 0 for the left.
 */
#include "content/cars/car_model.h"

#include "content/cars/model/car_parts.h"

using namespace engine;

namespace content {

namespace {

const Vec3 kMirror(-1, 1, 1);

MaterialPtr Lens(uint32_t rgb, float glow) {
    return MakeMaterial({.name = "Lens", .color = Color::Hex(rgb), .emission = {glow, glow, glow}});
}

/// A skin is laid out for half a car. u runs from tail to nose; v runs up the side from 0 to a half, and then in across
/// the top to the centre line.
Vec2 SkinPlace(const CarShape& shape, const Vec3& point) {
    // Both halves of the car share one place on the skin, because the sign of x is dropped.
    const float outward = std::abs(point.x) / shape.HalfWidthAt(point.z);
    const float up = InverseLerp(shape.look.sill, shape.WaistAt(point.z), point.y);
    const bool onSide = outward > 0.88f && up < 1;
    // At the car's full width, halfway from sill to waist, v is 0.25. On top, v is 0.75 halfway
    // out and 1 at the centre line. The cap at 1 keeps a point beyond the half width, such as on a
    // flare, from falling below 0.5 into the side's part.
    return {InverseLerp(shape.rear, shape.front, point.z), onSide ? up / 2 : 1 - std::min(outward, 1.0f) / 2};
}

/// Turns the parts into the pieces of a model.
class Assembly {
public:
    // Keeps references to both, so they must outlive the assembly.
    Assembly(const CarShape& shape, const CarParts& parts) : _shape(shape), _parts(parts) {}

    // The panels go first because the windows name the doors as their carriers. The model is moved
    // out at the end, so this can be called once.
    CarModel Finish() {
        AddPanels();
        AddGlass();
        AddLamps();
        AddWheels();
        AddHulls();
        _model.steeringWheel = {
            .centre = SteeringWheelCentre(_shape), .mesh = MakeMesh(SteeringWheelMesh()), .materials = {_bare}};
        _model.driverEye = DriverEye(_shape);
        _model.exhausts = _parts.exhausts;
        return std::move(_model);
    }

private:
    CarPiece& Add(std::string name, CarRole role, const CarPart& part, const MaterialPtr& material,
                  Sides sides = Sides::Both) {
        // Roundness moves the last argument from 24 to 48; 0.5 gives 36. The skin places are
        // worked out after welding, from the final positions.
        MeshData mesh = Weld(part, sides, Lerp(24, 48, _shape.look.roundness));
        for (size_t i = 0; i < mesh.positions.size(); ++i) mesh.uvs[i] = SkinPlace(_shape, mesh.positions[i]);
        // The reference points into a vector that the next Add may reallocate, so callers set
        // hinges or carrier on it at once.
        return _model.pieces.emplace_back(CarPiece{name, role, MakeMesh(std::move(mesh), name), {material}});
    }

    /// A bumper lets go at one end and drags.
    static std::vector<CarHinge> BumperHinges(const Vec3& rightEnd) {
        // The far end is the mirror image of the near one. Mirroring also reverses the sense of a
        // turn about the forward axis, hence 14 and -14.
        return {{rightEnd, kForward, 14}, {rightEnd * kMirror, kForward, -14}};
    }

    // A positive swing about kRight raises what lies behind the hinge, and a negative one what
    // lies ahead of it. So a boot lid has 65, while the bonnet, hinged at the cowl behind it, has
    // -55. With -90 the upright tailgate of a bed tips back until it is level.
    CarHinge BootHinge() const {
        if (_shape.look.back == CarBack::Bed) return {_shape.Wall(_shape.TailStation(0), 0), kRight, -90};
        if (_shape.look.back == CarBack::Hatch) return {_shape.Deck(_shape.CoreRear(), 0), kRight, 80};
        return {_shape.Deck(_shape.cabinBack, 0), kRight, 65};
    }

    void AddPanels() {
        Add("Body", CarRole::Body, _parts.body, _paint);
        Add("Cabin", CarRole::Cabin, _parts.cabin, _bare);
        Add("Engine", CarRole::Engine, _parts.engine, _bare);
        Add("Bonnet", CarRole::Bonnet, _parts.bonnet, _paint).hinges = {{_shape.Deck(_shape.cowl, 0), kRight, -55}};
        Add("Boot", CarRole::Boot, _parts.boot, _paint).hinges = {BootHinge()};
        // A point on the right side; the left door takes its mirror image and the opposite swing.
        const Vec3 doorPost = _shape.Wall(_shape.SideStation(_shape.DoorFront()), 0.2f);
        Add("LeftDoor", CarRole::Door, _parts.door, _paint, Sides::Left).hinges = {{doorPost * kMirror, kUp, 65}};
        Add("RightDoor", CarRole::Door, _parts.door, _paint, Sides::Right).hinges = {{doorPost, kUp, -65}};
        Add("FrontBumper", CarRole::FrontBumper, _parts.frontBumper, _paint).hinges =
            BumperHinges(_shape.Wall(_shape.coreHalfWidth, -0.3f));
        Add("RearBumper", CarRole::RearBumper, _parts.rearBumper, _paint).hinges =
            BumperHinges(_shape.Wall(_shape.TailStation(_shape.coreHalfWidth), -0.3f));
    }

    void AddGlass() {
        const MaterialPtr glass = MakeMaterial({.name = "Glass",
                                                .blending = Blending::Alpha,
                                                .renderOrder = RenderOrder::Transparent,
                                                .color = Color::Hex(0x16293b, 0.62f),
                                                .smoothness = 1});
        Add("Windscreen", CarRole::Glass, _parts.windscreen, glass);
        Add("RearGlass", CarRole::Glass, _parts.rearGlass, glass);
        // The carrier must match the door's piece name exactly. The window then hangs on the
        // door's object and moves with it.
        Add("LeftWindow", CarRole::Glass, _parts.doorGlass, glass, Sides::Left).carrier = "LeftDoor";
        Add("RightWindow", CarRole::Glass, _parts.doorGlass, glass, Sides::Right).carrier = "RightDoor";
    }

    void AddLamps() {
        const MaterialPtr clear = Lens(0xe9f1f7, 0.25f);
        const MaterialPtr amber = Lens(0xe8861a, 0.12f);
        Add("LeftHeadLamp", CarRole::HeadLamp, _parts.headLamp, clear, Sides::Left);
        Add("RightHeadLamp", CarRole::HeadLamp, _parts.headLamp, clear, Sides::Right);
        // One piece covers both sides here, since brake lamps light together. The turn lamps are
        // separate pieces so that each side can have its own role.
        Add("BrakeLamps", CarRole::BrakeLamp, _parts.brakeLamps, Lens(0xa81016, 0.15f));
        Add("ReverseLamps", CarRole::ReverseLamp, _parts.reverseLamps, Lens(0xbfc3c8, 0));
        Add("LeftTurnLamps", CarRole::LeftTurnLamp, _parts.turnLamps, amber, Sides::Left);
        Add("RightTurnLamps", CarRole::RightTurnLamp, _parts.turnLamps, amber, Sides::Right);
    }

    void AddWheels() {
        const CarLook& look = _shape.look;
        const MeshPtr right = MakeMesh(WheelMesh(look), "Wheel");
        // One mesh for each side, shared by all the axles.
        const MeshPtr left = MeshBuilder().At({}, {}, kMirror).Add(right->Data()).Build("Wheel");
        for (const float z : _shape.Axles()) {
            // Sets the tyre's outer face 0.005 inside the flare. With a width of 1.8, a flare of
            // 0.05 and a wheel 0.2 wide, the centre is at 0.845 and the face at 0.945. At a height
            // of one radius the wheel stands on y = 0.
            const Vec3 centre(look.width / 2 + look.flare - look.wheelWidth / 2 - 0.005f, look.wheelRadius, z);
            const bool rear = z < _shape.frontAxle;
            _model.wheels.push_back({centre * kMirror, look.wheelRadius, look.wheelWidth, rear, left, {_bare}});
            _model.wheels.push_back({centre, look.wheelRadius, look.wheelWidth, rear, right, {_bare}});
        }
    }

    void AddHull(const Path& rightSide) {
        Path& hull = _model.hulls.emplace_back();
        // Takes points of the right side and adds the mirror image of each, so 8 points make a
        // hull of 16.
        for (const Vec3& point : rightSide) hull.insert(hull.end(), {point, point * kMirror});
    }

    // Makes three hulls: front, rear and cabin. The front and rear ones both end at z = 0 with the
    // same section, so they leave no gap between them.
    void AddHulls() {
        const float floor = std::max(_shape.look.sill, 0.22f);
        const float half = _shape.look.width / 2;
        for (const auto& [end, axle] : {std::pair{_shape.front, _shape.frontAxle}, {_shape.rear, _shape.rearAxle}}) {
            const float tip = end + Sign(end) * 0.04f;
            // Sign lets the same lines serve nose and tail. With a roundness of 0.5, an end at 2.1
            // has its tip at 2.14 and its corner at 1.9; an end at -2.1 has them at -2.14 and
            // -1.9. A rounder car has its corners further in.
            const float corner = end - Sign(end) * (0.1f + 0.2f * _shape.look.roundness);
            const auto waist = [&](float z) { return _shape.WaistAt(z) + 0.05f; };
            AddHull({{half * 0.6f, floor + 0.08f, tip},
                     {half * 0.6f, waist(end), tip},
                     {_shape.HalfWidthAt(corner), floor + 0.06f, corner},
                     {_shape.HalfWidthAt(corner), waist(corner), corner},
                     {half, floor, axle},
                     {half, waist(axle), axle},
                     {half, floor, 0},
                     {half, waist(0), 0}});
        }

        // On a lorry the cabin's hull takes in the load.
        const bool loaded = _shape.look.step > 0;
        // With a load the cabin hull runs back to the rear of the core and rises there straight to
        // roof height. Otherwise it follows the cabin's back and the rear edge of the roof.
        const Vec3 backFoot = _shape.Deck(loaded ? _shape.CoreRear() : _shape.cabinBack, 1);
        const Vec3 backHead = loaded ? WithY(backFoot, _shape.look.roof) : _shape.Roof(_shape.roofBack, 1);
        const float middle = (_shape.roofFront + _shape.roofBack) / 2;
        AddHull({_shape.Deck(_shape.cowl, 1), _shape.Deck(_shape.cowl, 0.4f), _shape.Roof(_shape.roofFront, 1),
                 _shape.Roof(middle, 0.6f), backHead, backFoot});
    }

    const CarShape& _shape;
    const CarParts& _parts;
    // Reads `_shape`, so it must stay declared after it: members are initialised in order of
    // declaration.
    MaterialPtr _paint =
        MakeMaterial({.name = "Paint", .shading = Shading::Paint, .color = _shape.look.paint, .smoothness = 0.95f});
    MaterialPtr _bare = MakeMaterial({.name = "Bare"});
    CarModel _model;
};

}  // namespace

CarModel BuildCarModel(const nlohmann::json& sheetLook) {
    const CarLook look = ReadCarLook(sheetLook);
    const CarShape shape(look);
    CarParts parts;
    AddBodywork(shape, parts);
    AddGlasshouse(shape, parts);
    AddFascias(shape, parts);
    AddInsides(shape, parts);
    AddExtras(shape, parts);
    return Assembly(shape, parts).Finish();
}

}  // namespace content
