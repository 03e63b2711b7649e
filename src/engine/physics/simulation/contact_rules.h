#pragma once

namespace engine::simulation {

/// Hooks into the library's narrow phase: which pieces may touch, with what friction and along which normal. Every
/// new point is stamped with the ids of its two shapes, in `m_partId0` and `m_partId1`.
void InstallContactRules();

}  // namespace engine::simulation
