/*
 * Reaches a material's fields by property name. Each accessor checks the name before it touches a
 * field, so an unknown one throws and leaves the material unchanged. Names must match exactly,
 * case included.
 */
#include "engine/render/material.h"

#include <stdexcept>

namespace engine {

namespace {

void Expect(std::string_view property, std::string_view known) {
    if (property != known) throw std::invalid_argument("A material has no such property: " + std::string(property));
}

// Yields a pointer to the member, not a value, so that reading, writing and PropertyToID share one
// lookup. Whatever is not the emission must be "_Color", or Expect throws.
Color Material::* ColorProperty(std::string_view property) {
    if (property == "_EmissionColor") return &Material::emission;
    Expect(property, "_Color");
    return &Material::color;
}

}  // namespace

ColorPropertyId PropertyToID(std::string_view property) {
    return ColorProperty(property) == &Material::emission ? ColorPropertyId::EmissionColor : ColorPropertyId::Color;
}

void Material::SetColor(std::string_view property, const Color& value) { this->*ColorProperty(property) = value; }

Color Material::GetColor(std::string_view property) const { return this->*ColorProperty(property); }

void Material::SetFloat(std::string_view property, float value) {
    Expect(property, "_Smoothness");
    smoothness = value;
}

float Material::GetFloat(std::string_view property) const {
    Expect(property, "_Smoothness");
    return smoothness;
}

void Material::SetTexture(std::string_view property, std::shared_ptr<Texture> value) {
    Expect(property, "_BaseMap");
    texture = std::move(value);
}

}  // namespace engine
