#pragma once
// Merges the scenery below a root into a few big meshes: one per square region of the
// ground and kind of drawing (shader, texture, shadow casting). A park of thousands of
// parts then costs a handful of calls, and regions out of view are culled whole. Use it
// for what never moves once built; the merged renderers are disabled, not destroyed, and
// their tints are baked into the vertex colours. A merged renderer keeps only its mesh's
// bounds, and the merged meshes give their vertices to the driver once drawn.
namespace engine {

class SceneObject;

class StaticBatch {
 public:
  struct Result {
    int merged = 0;  // renderers folded into the new meshes
    int meshes = 0;  // new renderers made
  };
  // The new renderers are children of root named "StaticBatch <x> <z>" after their region
  // ("StaticBatch <x> <z> (2)" and on for further kinds in the same region).
  static Result Combine(SceneObject& root, float cellSize = 48);
};

}  // namespace engine
