#pragma once
// Places scenery pieces under a group: flat ones (ground, paths, paint) under its child
// "Ground", which casts no shadow, and standing ones (trees, benches, houses, fences) under
// its child "Solids". The split is what the checks rely on: nothing under "Solids" may stand
// where dogs walk or machines stand.
#include <cstdint>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "content/park/scenery/scenery_kit.h"

namespace engine {
class SceneObject;
}

namespace dogpark::content::scenery {

struct Rect;

class Dresser {
 public:
  explicit Dresser(engine::SceneObject& group);

  engine::SceneObject& Group() const { return group_; }
  // A flat piece at a ground position (x, z) and height, turned by yaw degrees.
  engine::SceneObject& Flat(std::string_view name, MeshPtr mesh, glm::vec2 at = glm::vec2(0), float yaw = 0,
                            float y = 0);
  engine::SceneObject& Solid(std::string_view name, MeshPtr mesh, glm::vec2 at, float yaw = 0,
                             float scale = 1, float y = 0);

  // Whether a standing piece placed so far comes within radius of p on the ground: later
  // dressing asks, so that it never stands in what is already there.
  bool Occupied(glm::vec2 p, float radius) const;

  // Merges the pieces into region meshes under the group, then sets the pieces' holders
  // inactive: holding only their bounds, they stay as the record of what stands where. The park
  // is only ever seen from one heading and lit from one side, so faces turned away from both
  // the camera (toCamera) and the sun (toSun) are left out of the merged meshes.
  void Merge(float regionSize, glm::vec3 toCamera, glm::vec3 toSun);

 private:
  // The station's square and its cars' lane, from the plan.
  static const std::vector<Rect>& StationGround();

  engine::SceneObject& group_;
  engine::SceneObject& ground_;
  engine::SceneObject& solids_;
  engine::SceneObject& putAside_;
};

// A repeatable hash of a ground position and a salt into [0, 1): the scenery's variety is
// fixed by where things stand, so the park looks the same at every start.
float Hash01(glm::vec2 at, uint32_t salt = 0);

}  // namespace dogpark::content::scenery
