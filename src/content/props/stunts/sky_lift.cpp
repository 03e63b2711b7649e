/*
 * Builds the launch pad, the mist and the templates for the sky the car falls through. The pad's
 * trigger zone holds an InSky component, which is given the pad, the mist and a template for the
 * drop point. That template makes the first cloud layer, and each layer carries templates for
 * another layer and for a deck, so the sky can be built piece by piece during play. The mist is a
 * hidden shape on the HUD that sets up the camera when it is enabled and then fades.
 */
#include "content/props/stunts/sky_lift.h"

#include "content/effects/battle_effects.h"
#include "content/props/nature.h"
#include "content/props/roadworks.h"
#include "content/props/stunts/zones.h"
#include "content/sounds/game_sounds.h"
#include "engine/core/clock.h"

#include "game/event_scenes/effects/scene_looks.h"
#include "game/event_scenes/props/sky_drop.h"
#include "game/vehicle/camera/camera_controller.h"

namespace content {

using namespace engine;

namespace {

constexpr Color kGlow = Color::Hex(0x58E0FF);
constexpr Color kRed = Color::Hex(0xE5483C);
constexpr float kDeckSize = 72;

/// A white-out that clears while the fall begins. Behind it the camera is set for falling: it looks further down, and
/// leads the car, which at 500 km/h would drop out of the picture.
class Mist : public Component {
    void OnEnable() override {
        // The presets are changed in place and keep these values after the mist has cleared. The
        // controller's Instance must exist by the time the mist is first enabled.
        for (game::CameraPreset& view : game::CameraController::Instance->CameraPresets) {
            if (view.IsFirstPerson) continue;
            view.DefaultRotation.x = 14;
            // Views that follow more slowly lead more, to make up for their lag: a speed of 4
            // gives 0.2, a speed of 2 gives 0.4.
            view.VelocityMultiplier = 0.8f / view.SetPositionSpeed;
        }
    }

    void OnFrame() override {
        float& alpha = Object().Get<ui::Image>()->color.a;
        // Half a unit a second, so full white is gone in 2 s; MoveTowards stops at 0 without
        // overshooting.
        alpha = MoveTowards(alpha, 0, Clock::Delta() / 2);
    }
};

/// Cars take no harm from what has "Catapult" in its name, and this one catches them at 200 km/h.
Prop LandingMat() {
    PropBuilder mat;
    // The top is at the origin, so everything on the deck can be placed at height 0.
    mat.Of(Surface::Tiles, Color::Hex(0xF4F6FA)).SolidBox({0, -2, 0}, {kDeckSize, 4, kDeckSize});
    // A target of three bands with gaps between them: 0 to 3.5, 7 to 10.5 and 14 to 17.5 m.
    for (int ring = 0; ring < 3; ++ring)
        mat.Of(Surface::Marking, kRed).Ring(kUp * 0.03f, ring * 7.f, ring * 7.f + 3.5f, 32);
    for (const Place& side : Ring(4, kDeckSize / 2)) {
        mat.Of(Surface::Hazard).At(side.position, {0, side.yaw, 0}).Box({0, -0.9f, 0}, {kDeckSize + 2, 1.9f, 2});
    }
    return mat.Finish("CatapultMat", {.castsShadow = false});
}

void BuildDeck(SceneObject& root) {
    AddProp(root, LandingMat());
    const Prop kicker = Ramp({10, 2.2f, 12}, Color::Hex(0x2F7FD0));
    for (const Place& edge : Ring(4, kDeckSize / 2 - 12)) AddProp(root, kicker, edge);
    // The balloons float at 47.5 m on the diagonals, which is 33.6 along each side and so just
    // inside the corners at 36. The hue is raised before use and runs 0.23, 0.46, 0.69, 0.92.
    for (float hue = 0; Place corner : Ring(4, kDeckSize * 0.66f, 45)) {
        corner.scale = 1.3f;
        AddProp(root, HotAirBalloon(Color::FromHsv(hue += 0.23f, 0.75f, 1)), corner);
    }
}

void AddCloudBank(SceneObject& parent, int seed) {
    const Prop clouds[]{Cloud(kWhite, 1), Cloud(kWhite, 2), Cloud(kWhite, 3)};
    for (int i = 0; Place place :
                    Scatter({.count = 36, .size = {520, 520}, .spacing = 50, .scales = {1.2f, 2.6f}, .seed = seed})) {
        // Heights step through 0, -9, -18, -27 and -36. With three shapes in turn, a pairing of
        // shape and height comes back only after 15 clouds. The index moves on in the line below,
        // after both have read it.
        place.position.y = -9.f * (i % 5);
        AddProp(parent, clouds[i++ % 3], place);
    }
}

void BuildCloudLayer(SceneObject& root) {
    AddCloudBank(root, 4);
    auto& layer = AddZone(root, "Cloud", {-kUp * 10.f}, {3000, 20, 3000}).Add<game::ColliderCloud>();
    // The layer names its own builder as the template for the next one. It is only stored here;
    // calling it directly would recurse without end.
    layer.cloud = {"CloudLayer", BuildCloudLayer};
    layer.plane = {"SkyDeck", BuildDeck};
}

Prop LaunchPad() {
    PropBuilder pad;
    pad.Of(Surface::Marking, Color::Hex(0x2A3350)).Ring(kUp * 0.05f, 0, 13);
    pad.Of(Surface::Bright, kGlow).Ring(kUp * 0.09f, 5.4f, 6).Ring(kUp * 0.09f, 11.6f, 12.2f);
    // Six hoops from 12 to 57 m, shrinking from a radius of 10 to 5.5. The legs lean in from 14 to
    // 5.6 m at a height of 62, so they stay just outside the hoops all the way up.
    for (int hoop = 0; hoop < 6; ++hoop) pad.Torus(kUp * (12.f + hoop * 9), 10 - hoop * 0.9f, 0.7f, 20, 4);
    for (const Place& leg : Ring(4, 14, 45)) {
        pad.Of(Surface::Plain, kWhite).Cone(leg.position, WithY(leg.position * 0.4f, 62), 1.3f, 0.4f, 6);
        pad.Of(Surface::Hazard).SolidBox(WithY(leg.position, 1.2f), {3.2f, 2.4f, 3.2f});
    }
    pad.Of(Surface::Beam, kGlow.WithAlpha(0.3f)).Lathe({{5.4f, 0}, {4, 400}}, 12);
    return pad.Finish("LaunchPad");
}

void AddWhirl(SceneObject& pad) {
    SceneObject& whirl = pad.AddChild("Whirl");
    auto& spin = whirl.Add<game::EffectSettings>();
    spin.EffectRadius = 6;
    spin.MoveSpeed = 200;
    // Two emitters on opposite sides of one parent, so that whatever moves the parent carries both
    // round together.
    for (const float side : {-1.f, 1.f}) {
        AddParticles(whirl.AddChild("Arm", kRight * side), {.look = ParticleLook::Glow,
                                                            .rate = 40,
                                                            .lifetime = 2.5f,
                                                            .size = 1.2f,
                                                            .speed = 8,
                                                            .variation = 0.05f,
                                                            .spread = 2,
                                                            .color = kGlow});
    }
}

}  // namespace

void AddSkyLift(const Scenery& scenery, const Hud& hud, const Vec3& place) {
    SceneObject& pad = AddProp(scenery.Loose(), LaunchPad(), {place});
    AddWhirl(pad);

    // Hidden before the component and the sound are added, since both act on being enabled;
    // otherwise the camera would be set for falling as the level starts.
    const Node mist = AddShape(hud.screen, "Mist", kWhite).Hidden();
    mist.Object().SetAsFirstSibling();
    mist.Add<Mist>();
    AddSoundOnEnable(mist.Object(), GameSounds::Get().whoosh);

    // The zone spans heights 0.5 to 5.5 above the pad and is smaller than the outer ring, so a car
    // has to drive well in.
    auto& lift = AddZone(pad, "SkyLift", {kUp * 3.f}, {9, 5, 9}).Add<game::InSky>();
    lift.delNevada = pad;
    lift.PanelClose = mist;
    // The template is handed over unbuilt, so no clouds exist until it is used. The first layer
    // then hangs 50 m below the drop point.
    lift.Nevada = {"DropPoint", [](SceneObject& root) { BuildCloudLayer(root.AddChild("CloudLayer", -kUp * 50.f)); }};
}

Prop HotAirBalloon(const Color& first, const Color& second) {
    constexpr int kGores = 12;
    const Outline profile{{1.6f, 6}, {5.5f, 11}, {8.6f, 16}, {8.8f, 20}, {6, 24.4f}, {0, 26}};
    PropBuilder balloon;
    for (int gore = 0; gore < kGores; ++gore) {
        // Each strip is a 30 degree slice, with a pair of points at each height of the profile.
        // Gore 1 runs from 30 to 60 degrees and shares its edges with its neighbours, so the
        // envelope closes; an even kGores keeps the two colours alternating all round.
        std::vector<Path> strip;
        for (const Vec2& at : profile)
            strip.push_back({Polar(360.f * gore / kGores, at.x, at.y), Polar(360.f * (gore + 1) / kGores, at.x, at.y)});
        balloon.Of(Surface::Plain, gore % 2 ? first : second).Loft(strip, {.closed = false, .crease = 60});
    }
    balloon.Tint(tint::kWood).Box({0, 0.7f, 0}, {2.2f, 1.4f, 2.2f}).Tint(tint::kWood.Shaded(0.5f));
    // The ropes stand just inside the basket's corners, 1.4 m out against 1.56, and end 0.2 m
    // above the envelope's lower rim, so no gap shows.
    for (const Place& rope : Ring(4, 1.4f, 45)) balloon.Cylinder(rope.position, WithY(rope.position, 6.2f), 0.07f, 3);
    return balloon.Finish("Balloon", {.castsShadow = false});
}

}  // namespace content
