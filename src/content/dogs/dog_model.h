#pragma once
// The dog builder: one function that makes any breed's model from its DogLook, out of the
// engine's shape kit (soft low-poly solids with vertex colours).
//
//   DogParts beagle = MakeDogParts(BeagleLook());   // once per breed: the shared meshes
//   BuildDogModel(root, beagle);                     // per dog: objects and renderers
//
// Every dog of a breed shares the meshes of its DogParts, so a crowd draws as a few
// instanced calls per breed. A standing dog stays under kDogTriangleBudget triangles.
// The hierarchy and the names the animation uses are in dog_rig.h.
#include <cstddef>
#include <memory>

#include "content/dogs/dog_look.h"
#include "content/dogs/dog_rig.h"
#include "engine/graphics/mesh.h"

namespace engine {
class SceneObject;
}

namespace dogpark::content {

// A hundred dogs must draw quickly in software.
inline constexpr size_t kDogTriangleBudget = 600;

// The meshes and joints of one breed.
struct DogParts {
  DogLook look;
  DogRig rig;
  std::shared_ptr<const engine::Mesh> torso;  // with collar, ruff and markings
  std::shared_ptr<const engine::Mesh> head;   // skull, muzzle, nose, tongue
  std::shared_ptr<const engine::Mesh> eyes;   // both eyes with their highlights
  std::shared_ptr<const engine::Mesh> earL, earR;
  std::shared_ptr<const engine::Mesh> tail;
  std::shared_ptr<const engine::Mesh> legFront, legBack;  // shared by left and right
  std::shared_ptr<const engine::Mesh> bowl;    // shown while eating
  std::shared_ptr<const engine::Mesh> ripple;  // shown while swimming

  // Triangles of one dog as it usually stands (without the bowl and the ripple).
  size_t Triangles() const;
};

DogParts MakeDogParts(const DogLook& look);

// Fills root (the model's root) with the rig of dog_rig.h and a MeshRenderer per part.
void BuildDogModel(engine::SceneObject& root, const DogParts& parts);
// The same with meshes of its own.
void BuildDogModel(engine::SceneObject& root, const DogLook& look);

// The mesh builders behind MakeDogParts, each in its part's own frame (see dog_rig.h) and
// already scaled.
std::shared_ptr<engine::Mesh> BuildTorsoMesh(const DogLook& look);
std::shared_ptr<engine::Mesh> BuildHeadMesh(const DogLook& look);
std::shared_ptr<engine::Mesh> BuildEyesMesh(const DogLook& look);
std::shared_ptr<engine::Mesh> BuildEarMesh(const DogLook& look, bool left);
std::shared_ptr<engine::Mesh> BuildTailMesh(const DogLook& look);
std::shared_ptr<engine::Mesh> BuildLegMesh(const DogLook& look, bool front);
std::shared_ptr<engine::Mesh> BuildBowlMesh(const DogLook& look);
std::shared_ptr<engine::Mesh> BuildRippleMesh(const DogLook& look);

}  // namespace dogpark::content
