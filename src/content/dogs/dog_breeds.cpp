#include "content/dogs/dog_breeds.h"

#include <vector>

#include "content/dogs/dog_palette.h"
#include "engine/graphics/color.h"

namespace dogpark::content {
using engine::Rgb;

float DogSizeScale(eDogSize size) {
  switch (size) {
    case eDogSize::S:
      return 0.95f;
    case eDogSize::M:
      return 1.15f;
    case eDogSize::L:
      return 1.2f;
  }
  return 1;
}

namespace {

DogLook Base(const char* breed, eDogSize size) {
  DogLook look;
  look.breed = breed;
  look.size = size;
  look.scale = DogSizeScale(size);
  return look;
}

std::vector<DogBreed> MakeBreeds() {
  std::vector<DogBreed> out;
  auto add = [&](const char* asset, DogLook look) { out.push_back({asset, std::move(look)}); };

  {  // Tricolour hound: tan with a black saddle, long soft ears, a white-tipped flag of a tail.
    DogLook d = Base("Beagle", eDogSize::M);
    d.coat = Rgb(0xD98E4A);
    d.markings = kSaddle | kLightMuzzle | kChestBlaze | kSocks | kTailTip | kFaceBlaze | kDarkEars;
    d.ears = EarShape::LongHanging;
    d.tail = TailShape::Straight;
    d.tongue = true;
    d.collar = palette::kCollarRed;
    add("Dog_Beagle", d);
  }
  {  // Long and low, fox-faced, with big upright ears and hardly a tail.
    DogLook d = Base("Corgi", eDogSize::S);
    d.bodyLength = 1.95f;
    d.bodyHeight = 0.8f;
    d.bodyWidth = 0.8f;
    d.legLength = 0.42f;
    d.legThickness = 0.15f;
    d.coat = Rgb(0xE8893A);
    d.markings = kLightMuzzle | kChestBlaze | kSocks | kFaceBlaze;
    d.ears = EarShape::Pointy;
    d.earSize = 1.35f;
    d.tail = TailShape::Stub;
    d.tongue = true;
    d.collar = palette::kCollarBlue;
    add("Dog_Corgi", d);
  }
  {  // Solid chocolate, sturdy, soft ears, the thick otter tail.
    DogLook d = Base("Labrador", eDogSize::L);
    d.coat = Rgb(0x8C5B3C);
    d.bodyHeight = 0.84f;
    d.bodyWidth = 0.78f;
    d.legThickness = 0.15f;
    d.ears = EarShape::Floppy;
    d.earSize = 0.9f;
    d.tail = TailShape::Straight;
    d.tailLength = 1.1f;
    d.tailDroop = 40;
    d.tongue = true;
    d.collar = palette::kCollarYellow;
    add("Dog_Labrador", d);
  }
  {  // The sausage: very long, very low, long ears, a whip of a tail.
    DogLook d = Base("Dachshund", eDogSize::S);
    d.bodyLength = 2.05f;
    d.bodyHeight = 0.66f;
    d.bodyWidth = 0.62f;
    d.legLength = 0.37f;
    d.legThickness = 0.12f;
    d.headSize = 0.56f;
    d.muzzleLength = 0.46f;
    d.muzzleWidth = 0.85f;
    d.coat = Rgb(0xB55A2C);
    d.markings = kDarkEars;
    d.ears = EarShape::LongHanging;
    d.tail = TailShape::Whip;
    d.collar = palette::kCollarGreen;
    add("Dog_Dachshund", d);
  }
  {  // Black and white, a white blaze and ruff, tipped ears and a plume.
    DogLook d = Base("BorderCollie", eDogSize::M);
    d.coat = Rgb(0x34303B);
    d.markings = kFaceBlaze | kLightMuzzle | kChestBlaze | kSocks | kTailTip;
    d.fluff = 0.5f;
    d.ears = EarShape::Folded;
    d.earSize = 1.15f;
    d.tail = TailShape::Plume;
    d.collar = palette::kCollarRed;
    add("Dog_BorderCollie", d);
  }
  {  // Stocky fawn with a black mask, a flat face and a curled tail.
    DogLook d = Base("Pug", eDogSize::S);
    d.bodyLength = 1.45f;
    d.bodyHeight = 0.82f;
    d.bodyWidth = 0.86f;
    d.legLength = 0.56f;
    d.legThickness = 0.14f;
    d.headSize = 0.6f;
    d.muzzleLength = 0.1f;
    d.muzzleWidth = 1.3f;
    d.coat = Rgb(0xE6C293);
    d.marking = Rgb(0x3A3036);
    d.markings = kMask;
    d.ears = EarShape::Folded;
    d.earSize = 0.85f;
    d.tail = TailShape::Curled;
    d.tongue = true;
    d.collar = palette::kCollarTeal;
    add("Dog_Pug", d);
  }
  {  // White with black spots, lean and leggy.
    DogLook d = Base("Dalmatian", eDogSize::L);
    d.coat = Rgb(0xFAF6F0);
    d.marking = Rgb(0x2E2A33);
    d.markings = kSpots;
    d.bodyHeight = 0.74f;
    d.bodyWidth = 0.66f;
    d.legLength = 0.84f;
    d.legThickness = 0.12f;
    d.ears = EarShape::Floppy;
    d.tail = TailShape::Whip;
    d.collar = palette::kCollarRed;
    add("Dog_Dalmatian", d);
  }
  {  // Fox red with cream cheeks and chest, small upright ears, the curl over the back.
    DogLook d = Base("ShibaInu", eDogSize::M);
    d.coat = Rgb(0xD9783A);
    d.light = Rgb(0xFFF1DC);
    d.markings = kLightMuzzle | kChestBlaze | kEyebrows;
    d.bodyLength = 1.6f;
    d.muzzleLength = 0.3f;
    d.ears = EarShape::Pointy;
    d.earSize = 0.95f;
    d.tail = TailShape::Curled;
    d.tailLength = 1.15f;
    d.fluff = 0.3f;
    d.collar = palette::kCollarPurple;
    add("Dog_ShibaInu", d);
  }
  {  // Golden, feathered, soft ears, a big plume and a happy tongue.
    DogLook d = Base("GoldenRetriever", eDogSize::L);
    d.coat = Rgb(0xE0A052);
    d.light = Rgb(0xF6D29A);
    d.markings = kChestBlaze;
    d.bodyHeight = 0.84f;
    d.fluff = 0.55f;
    d.ears = EarShape::Floppy;
    d.earSize = 1.1f;
    d.tail = TailShape::Plume;
    d.tailLength = 1.15f;
    d.tongue = true;
    d.collar = palette::kCollarBlue;
    add("Dog_GoldenRetriever", d);
  }
  {  // A ball of orange fluff with tiny ears and a plume curled over its back.
    DogLook d = Base("Pomeranian", eDogSize::S);
    d.bodyLength = 1.3f;
    d.bodyHeight = 0.86f;
    d.bodyWidth = 0.86f;
    d.legLength = 0.5f;
    d.legThickness = 0.12f;
    d.headSize = 0.58f;
    d.muzzleLength = 0.14f;
    d.coat = Rgb(0xF3A23F);
    d.light = Rgb(0xFFD59A);
    d.markings = kChestBlaze;
    d.fluff = 1.0f;
    d.ears = EarShape::Pointy;
    d.earSize = 0.7f;
    d.tail = TailShape::Curled;
    d.tailLength = 1.3f;
    d.collar = palette::kCollarPink;
    add("Dog_Pomeranian", d);
  }
  {  // Apricot curls: a top knot, long woolly ears, pompoms on the ankles and tail.
    DogLook d = Base("Poodle", eDogSize::M);
    d.coat = Rgb(0xF0C39A);
    d.bodyLength = 1.55f;
    d.bodyHeight = 0.7f;
    d.bodyWidth = 0.64f;
    d.legLength = 0.86f;
    d.legThickness = 0.11f;
    d.muzzleLength = 0.42f;
    d.muzzleWidth = 0.85f;
    d.topKnot = true;
    d.ears = EarShape::LongHanging;
    d.earSize = 1.05f;
    d.tail = TailShape::Straight;
    d.tailLength = 0.75f;
    d.collar = palette::kCollarPink;
    add("Dog_Poodle", d);
  }
  {  // Grey and white with the mask and eyebrows, ice-blue eyes, pointed ears, a curled brush.
    DogLook d = Base("Husky", eDogSize::L);
    d.coat = Rgb(0x7C8697);
    d.markings = kLightMuzzle | kChestBlaze | kSocks | kEyebrows | kFaceBlaze;
    d.eye = Rgb(0x7CC8F2);
    d.fluff = 0.45f;
    d.ears = EarShape::Pointy;
    d.earSize = 1.05f;
    d.tail = TailShape::Curled;
    d.tailLength = 1.2f;
    d.collar = palette::kCollarRed;
    add("Dog_Husky", d);
  }
  {  // Tiny, apple-headed, enormous ears and eyes, white with tan patches.
    DogLook d = Base("Chihuahua", eDogSize::S);
    d.bodyLength = 1.3f;
    d.bodyHeight = 0.66f;
    d.bodyWidth = 0.62f;
    d.legLength = 0.6f;
    d.legThickness = 0.1f;
    d.headSize = 0.64f;
    d.muzzleLength = 0.12f;
    d.coat = Rgb(0xFBEFDD);
    d.marking = Rgb(0xD08A48);
    d.markings = kPatches | kDarkEars;
    d.ears = EarShape::Bat;
    d.tail = TailShape::Whip;
    d.tailLength = 0.9f;
    d.collar = palette::kCollarPurple;
    add("Dog_Chihuahua", d);
  }
  {  // Tan with a black saddle and muzzle, big ears up, a low plume, the sloping back.
    DogLook d = Base("GermanShepherd", eDogSize::L);
    d.coat = Rgb(0xC98945);
    d.marking = Rgb(0x2F2A2E);
    d.markings = kSaddle | kMask;
    d.bodyLength = 1.8f;
    d.legLength = 0.8f;
    d.backSlope = 5;
    d.muzzleLength = 0.42f;
    d.ears = EarShape::Pointy;
    d.earSize = 1.3f;
    d.tail = TailShape::Plume;
    d.tailLength = 1.1f;
    d.collar = palette::kCollarBlue;
    add("Dog_GermanShepherd", d);
  }
  return out;
}

}  // namespace

std::span<const DogBreed> DogBreeds() {
  static const std::vector<DogBreed> breeds = MakeBreeds();
  return breeds;
}

const DogBreed* FindDogBreed(std::string_view asset) {
  for (const DogBreed& b : DogBreeds())
    if (b.asset == asset) return &b;
  return nullptr;
}

}  // namespace dogpark::content
