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

// Near: the meshes for a dog seen large. Far: the same shapes with fewer sides, for a dog
// a few dozen pixels long, where the extra triangles would be smaller than a pixel.
// Distant: fewer again, without the specks of the face, for a dog under twenty-odd pixels
// long, as the whole park is when zoomed out. Faint: only the body and the head, bare and
// fewer again, for the shadow of a distant dog, a soft blot a few texels of the sun's map long.
enum class DogDetail { Near, Far, Distant, Faint };

// Sides or rings of a shape at a level of detail: as asked near and far; from a distance
// about two thirds of the far count, never below three sides (or the far count, if less);
// faint, as from a distance (the faint shapes choose their own few sides).
int DetailSides(DogDetail detail, int near, int far);

// The drawn parts of a dog at one level of detail.
struct DogMeshes {
  std::shared_ptr<const engine::Mesh> torso;  // with collar, ruff and markings
  std::shared_ptr<const engine::Mesh> head;   // skull, muzzle, nose, tongue
  std::shared_ptr<const engine::Mesh> eyes;   // both eyes with their highlights
  std::shared_ptr<const engine::Mesh> earL, earR;
  std::shared_ptr<const engine::Mesh> tail;
  std::shared_ptr<const engine::Mesh> legFront, legBack;  // shared by left and right

  // Triangles of one dog drawn with these meshes.
  size_t Triangles() const;
};

// The meshes and joints of one breed.
struct DogParts {
  DogLook look;
  DogRig rig;
  DogMeshes near, far, distant;
  // The body and the head of the faint detail: what a distant dog's shadow is cast by.
  std::shared_ptr<const engine::Mesh> faintTorso, faintHead;
  std::shared_ptr<const engine::Mesh> bowl;    // shown while eating
  std::shared_ptr<const engine::Mesh> ripple;  // shown while swimming

  // Triangles of one dog seen close up (without the bowl and the ripple).
  size_t Triangles() const { return near.Triangles(); }
};

DogParts MakeDogParts(const DogLook& look);
DogMeshes MakeDogMeshes(const DogLook& look, DogDetail detail);

// Fills root (the model's root) with the rig of dog_rig.h, a MeshRenderer per part and a
// DogLevelOfDetail (dog_detail.h) that picks near or far meshes by the dog's size on screen.
void BuildDogModel(engine::SceneObject& root, std::shared_ptr<const DogParts> parts);
// The same with meshes of its own.
void BuildDogModel(engine::SceneObject& root, const DogLook& look);

// The mesh builders behind MakeDogParts, each in its part's own frame (see dog_rig.h) and
// already scaled.
std::shared_ptr<engine::Mesh> BuildTorsoMesh(const DogLook& look, DogDetail detail);
std::shared_ptr<engine::Mesh> BuildHeadMesh(const DogLook& look, DogDetail detail);
std::shared_ptr<engine::Mesh> BuildEyesMesh(const DogLook& look, DogDetail detail);
std::shared_ptr<engine::Mesh> BuildEarMesh(const DogLook& look, bool left, DogDetail detail);
std::shared_ptr<engine::Mesh> BuildTailMesh(const DogLook& look, DogDetail detail);
std::shared_ptr<engine::Mesh> BuildLegMesh(const DogLook& look, bool front, DogDetail detail);
std::shared_ptr<engine::Mesh> BuildBowlMesh(const DogLook& look);
std::shared_ptr<engine::Mesh> BuildRippleMesh(const DogLook& look);

}  // namespace dogpark::content
