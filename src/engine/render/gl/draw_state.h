#pragma once

namespace engine::gl {

enum class Blend { Off, Alpha, Premultiplied, Additive };
enum class Cull { Off, Back, Front };

/// The fixed stages of a draw. Every draw names all of them, so that none depends on the one before.
struct DrawState {
    Blend blend = Blend::Off;
    Cull cull = Cull::Off;
    bool depthTest = true;
    bool depthWrite = false;
    bool colorWrite = true;
    float depthBias = 0;  ///< Negative pulls toward the eye.

    bool operator==(const DrawState&) const = default;
    /// Costs nothing when it is in force already.
    void Apply() const;
};

}  // namespace engine::gl
