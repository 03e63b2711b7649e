#include "content/cars/model/extras.h"

using namespace engine;
using namespace content::finish;

namespace content {

Vec3 OnBonnet(const CarShape& shape, float forward, float across) {
    return shape.Deck(Lerp(shape.cowl, shape.CoreFront(), forward), across);
}

Vec3 OnRoof(const CarShape& shape, float back, float across) {
    return shape.Roof(Lerp(shape.roofFront, shape.roofBack, back), across);
}

Vec3 OnBed(const CarShape& shape, float back, float across) {
    return shape.Deck(Lerp(shape.cabinBack - 0.05f, shape.CoreRear(), back), across);
}

void AddSection(MeshBuilder& mesh, const Vec3& at, const Outline& outline, float width) {
    mesh.At(at, {0, -90, 0}).Extrude(outline, width).At({});
}

void AddSpike(MeshBuilder& mesh, const Vec3& root, const Vec3& reach) {
    mesh.Tint(kChrome).Cone(root, root + reach, Length(reach) * 0.2f, 0, 4);
}

void AddExtras(const CarShape& shape, CarParts& parts) {
    Extras all = RoadExtras();
    all.merge(WorkExtras());
    all.merge(WildExtras());
    for (const std::string& name : shape.look.extras) {
        const auto extra = all.find(name);
        if (extra == all.end()) throw std::runtime_error("There is no extra \"" + name + "\" for a car");
        extra->second(shape, parts);
    }
}

}  // namespace content
