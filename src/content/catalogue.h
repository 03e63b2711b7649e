#pragma once

namespace content {

/// Makes every scene, template and data asset of the game known by its name. Nothing is built until it is asked for.
void RegisterContent();

}  // namespace content
