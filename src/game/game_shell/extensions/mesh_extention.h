#pragma once

#include "engine/render/mesh.h"

namespace game::MeshExtention {

/// A mesh of its own, for one that is to be changed while others keep drawing the source.
inline engine::MeshPtr CopyMesh(const engine::Mesh& mesh) { return engine::MakeMesh(mesh.Data(), mesh.Name()); }

}  // namespace game::MeshExtention
