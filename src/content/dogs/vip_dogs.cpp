/*
 * Builds the prefabs of the VIP dogs from a small table of looks. Each look starts as a copy of a
 * stock breed and changes a few colours, then names a hat and a cape colour. Registration turns
 * each look into dog parts, a hat mesh and perhaps a cape mesh, once, and hands them to a builder
 * that the asset store keeps. That builder puts the plain dog model together first, then hangs the
 * hat and cape on its head and torso nodes and adds the animator.
 */
#include "content/dogs/vip_dogs.h"

#include <map>
#include <memory>
#include <vector>

#include "content/dogs/dog_animations.h"
#include "content/dogs/dog_breeds.h"
#include "content/dogs/dog_model.h"
#include "content/dogs/dog_rig.h"
#include "content/dogs/dog_templates.h"
#include "content/park/props/prop_kit.h"
#include "engine/assets/asset_store.h"
#include "engine/graphics/animation.h"
#include "engine/graphics/color.h"
#include "engine/graphics/shapes.h"
#include "engine/scene/scene_object.h"

namespace dogpark::content {
using engine::Rgb;
namespace sh = engine::shapes;

namespace {

constexpr glm::u8vec4 kGold = Rgb(0xF7C948);
constexpr glm::u8vec4 kGoldDeep = Rgb(0xE8A92A);
constexpr glm::u8vec4 kRuby = Rgb(0xE4572E);
constexpr glm::u8vec4 kNight = Rgb(0x2B2640);
constexpr glm::u8vec4 kLens = Rgb(0x3B4F7A);
constexpr glm::u8vec4 kPink = Rgb(0xF26FA0);

// Returns the look by value, so the changes made in MakeLooks never reach the breed table. An
// unknown breed name gives a default DogLook instead of an error.
DogLook From(const char* breed) {
  const DogBreed* b = FindDogBreed(breed);
  return b ? b->look : DogLook{};
}

// Fields a block leaves alone keep the breed's values, so a change to a stock breed also shows in
// the VIP dog built on it. The asset name of each entry becomes its prefab address, so two entries
// must not share one.
std::vector<VipDogLook> MakeLooks() {
  std::vector<VipDogLook> out;
  {  // A golden champion with a crown and a red velvet cape.
    DogLook d = From("Dog_GoldenRetriever");
    d.breed = "VIP Champ";
    d.coat = Rgb(0xE9A444);
    d.collar = kGold;
    d.tongue = true;
    out.push_back({"VipDog_Champ", d, VipHat::Crown, Rgb(0xC8323C)});
  }
  {  // A silver sprinter in sunglasses with a sky-blue cape.
    DogLook d = From("Dog_Husky");
    d.breed = "VIP Comet";
    d.coat = Rgb(0x8E9BB3);
    d.collar = Rgb(0x5CC8E8);
    out.push_back({"VipDog_Comet", d, VipHat::Sunglasses, Rgb(0x5B9BE6)});
  }
  {  // A snow-white lady with a pink bow and a pearl collar.
    DogLook d = From("Dog_Poodle");
    d.breed = "VIP Duchess";
    d.coat = Rgb(0xFFFFFF);
    d.light = Rgb(0xFFF4F8);
    d.collar = Rgb(0xFFE3EE);
    // The zero alpha means no cape: RegisterVipDogTemplates tests it and builds no cape mesh for
    // this dog.
    out.push_back({"VipDog_Duchess", d, VipHat::Bow, glm::u8vec4(0)});
  }
  {  // A black shepherd in a top hat and a purple cape.
    DogLook d = From("Dog_GermanShepherd");
    d.breed = "VIP Shadow";
    d.coat = Rgb(0x3A3547);
    d.marking = Rgb(0x1F1B29);
    d.collar = Rgb(0x9B6CF0);
    out.push_back({"VipDog_Shadow", d, VipHat::TopHat, Rgb(0x7A4FD0)});
  }
  return out;
}

// In the head's frame: the dog looks along +x, its left is +z.
std::shared_ptr<engine::Mesh> HatMesh(VipHat hat, const DogRig& rig) {
  // Every size and offset below is a multiple of the head radius or comes from the rig, so one set
  // of proportions fits a small head and a large one.
  auto mesh = std::make_shared<engine::Mesh>();
  const float r = rig.headRadius;
  const glm::vec3 top = rig.headCentre + glm::vec3(-0.05f * r, 0.82f * r, 0);
  switch (hat) {
    case VipHat::Crown: {
      sh::Add(*mesh, sh::Cylinder{.radius = 0.42f * r, .height = 0.3f * r, .sides = 10}, kGold,
              sh::Place(top));
      // Five points 72 degrees apart. Their ring of 0.34 r lies inside the band's 0.42 r, and the
      // lift of 0.28 r is just under the band's height of 0.3 r, so the points grow out of the
      // band and don't float above it.
      for (int i = 0; i < 5; ++i) {
        const float a = glm::radians(72.0f * float(i));
        const glm::vec3 at =
            top + glm::vec3(std::cos(a), 0, std::sin(a)) * (0.34f * r) + glm::vec3(0, 0.28f * r, 0);
        sh::Add(*mesh, sh::Cone{.radius = 0.12f * r, .height = 0.32f * r, .sides = 5}, kGoldDeep,
                sh::Place(at));
      }
      // The forward offset equals the band's radius, so the stone is centred on the band's surface
      // at the front and half of it stands out.
      sh::Add(*mesh, sh::Sphere{.radii = glm::vec3(0.09f * r), .sides = 6, .rings = 4}, kRuby,
              sh::Place(top + glm::vec3(0.42f * r, 0.15f * r, 0)));
      break;
    }
    case VipHat::Sunglasses: {
      const glm::vec3 eyes = rig.eyes + glm::vec3(0.12f * r, 0.02f * r, 0);
      // Distance of each lens centre from the middle. Lenses 0.42 r wide then reach 0.42 + 0.21 =
      // 0.63 r to each side, and the bar, 1.34 r long in all, reaches 0.67 r, so it ends just past
      // them.
      const float side = 0.42f * r;
      sh::Add(*mesh, sh::RoundedBox{.size = {0.08f * r, 0.08f * r, 2 * side + 0.5f * r}, .radius = 0.03f * r},
              kNight, sh::Place(eyes + glm::vec3(0, 0.12f * r, 0)));
      for (float z : {side, -side})
        sh::Add(*mesh, sh::RoundedBox{.size = {0.1f * r, 0.3f * r, 0.42f * r}, .radius = 0.06f * r}, kLens,
                sh::Place(eyes + glm::vec3(0, -0.06f * r, z)));
      break;
    }
    case VipHat::Bow: {
      // Moved 0.4 r along +z, so the bow sits on the dog's left side and not in the middle of the
      // head.
      const glm::vec3 at = top + glm::vec3(-0.1f * r, 0.02f * r, 0.4f * r);
      // The opposite quarter turns make the two cones mirror each other across the knot.
      for (float z : {0.36f * r, -0.36f * r})
        sh::Add(*mesh, sh::Cone{.radius = 0.3f * r, .height = 0.42f * r, .sides = 6}, kPink,
                sh::Place(at + glm::vec3(0, 0, z), {z > 0 ? -90.0f : 90.0f, 0, 0}));
      sh::Add(*mesh, sh::Sphere{.radii = glm::vec3(0.16f * r), .sides = 8, .rings = 4}, Rgb(0xFF9CC2),
              sh::Place(at));
      break;
    }
    case VipHat::TopHat: {
      sh::Add(*mesh,
              sh::Cylinder{.radius = 0.6f * r, .height = 0.08f * r, .sides = 12, .rimRadius = 0.03f * r},
              kNight, sh::Place(top));
      // Starts 0.06 r up, less than the brim's 0.08 r thickness, so the two overlap and leave no
      // gap.
      sh::Add(*mesh,
              sh::Cylinder{.radius = 0.38f * r, .height = 0.7f * r, .sides = 12, .rimRadius = 0.04f * r},
              kNight, sh::Place(top + glm::vec3(0, 0.06f * r, 0)));
      // Slightly wider than the hat's body, 0.4 r against 0.38 r. At equal radii the two surfaces
      // would coincide and the band would flicker or vanish.
      sh::Add(*mesh, sh::Cylinder{.radius = 0.4f * r, .height = 0.14f * r, .sides = 12}, Rgb(0x9B6CF0),
              sh::Place(top + glm::vec3(0, 0.12f * r, 0)));
      break;
    }
  }
  return mesh;
}

// In the torso's frame: a cape over the back that falls a little down both flanks.
std::shared_ptr<engine::Mesh> CapeMesh(const DogLook& look, glm::u8vec4 colour) {
  // Sized from the look and not from the rig: body proportions are multiplied by the look's scale,
  // which every length here needs exactly once.
  auto mesh = std::make_shared<engine::Mesh>();
  const float s = look.scale;
  // Just on the coat: the torso's top is a little below its widest ring's reach.
  const float back = (TorsoCentreHeight(look) + 0.42f * look.bodyHeight) * s;
  const float length = 0.8f * look.bodyLength * s;
  const float width = 0.62f * look.bodyWidth * s;
  const float thick = 0.05f * s;
  const glm::vec3 centre{-0.05f * look.bodyLength * s, back - 0.02f * s, 0};
  sh::Add(*mesh, sh::RoundedBox{.size = {length, thick, width}, .radius = 0.02f * s}, colour,
          sh::Place(centre));
  // One panel for each flank. The drop of 0.2 body heights is half the panel's own height of 0.4,
  // so its upper edge stays near the cape's level, and z flips both the offset and the tilt to
  // mirror the pair.
  for (float z : {1.0f, -1.0f}) {
    const glm::vec3 flank =
        centre + glm::vec3(0, -0.2f * look.bodyHeight * s, z * (width * 0.5f + 0.06f * s));
    sh::Add(*mesh, sh::RoundedBox{.size = {length, 0.4f * look.bodyHeight * s, thick}, .radius = 0.02f * s},
            colour, sh::Place(flank, {z * -12.0f, 0, 0}));
  }
  // A gold bar across the front edge, half a cape length ahead of the centre and a little narrower
  // than the cloth.
  sh::Add(*mesh, sh::RoundedBox{.size = {0.1f * s, 0.1f * s, width * 0.9f}, .radius = 0.03f * s}, kGold,
          sh::Place(centre + glm::vec3(length * 0.5f, 0.02f * s, 0)));
  return mesh;
}

}  // namespace

// The table is built on the first call and never changed afterwards, so the returned span stays
// valid for later callers.
std::span<const VipDogLook> VipDogLooks() {
  static const std::vector<VipDogLook> looks = MakeLooks();
  return looks;
}

void RegisterVipDogTemplates(engine::AssetStore& store) {
  // The baked clips are the bulk of a controller, and VIP dogs of a size move alike.
  std::map<eDogSize, std::shared_ptr<const engine::AnimatorController>> controllers;
  for (const VipDogLook& vip : VipDogLooks()) {
    auto parts = std::make_shared<const DogParts>(MakeDogParts(vip.look));
    // Indexing inserts a null entry for a size not met before, and the reference lets the next
    // line fill that entry in place. A later dog of the same size finds it filled and skips the
    // bake.
    auto& controller = controllers[vip.look.size];
    if (!controller) controller = BuildDogController(vip.look.size);
    std::shared_ptr<const engine::Mesh> hat = HatMesh(vip.hat, parts->rig);
    std::shared_ptr<const engine::Mesh> cape = vip.cape.a ? CapeMesh(vip.look, vip.cape) : nullptr;
    // The builder runs after this function has returned, so it captures shared pointers by value.
    // That holds for the controller too: the capture copies the pointer out of the map, which is
    // gone by then. All dogs made from one prefab share the same parts and meshes.
    store.RegisterPrefab(DogTemplateAddress(vip.asset),
                         [parts, controller, hat, cape](engine::SceneObject& root) {
                           // Must come first, because the head and torso are looked up among the
                           // nodes under the root. If a node isn't found, the dog goes without
                           // that piece.
                           BuildDogModel(root, parts);
                           if (engine::SceneObject* head = root.Find(dog_path::Head))
                             PropPart(*head, "Hat", glm::vec3(0), hat);
                           if (engine::SceneObject* torso = root.Find(dog_path::Torso); torso && cape)
                             PropPart(*torso, "Cape", glm::vec3(0), cape);
                           engine::Animator& animator = root.Add<engine::Animator>();
                           animator.poseWhenDrawn = true;  // its curves move the rig only
                           animator.SetController(controller);
                         });
  }
}

}  // namespace dogpark::content
