#pragma once
// The breeds of the park: one DogLook each, under the model name that the dog table's
// `Asset` column uses ("Dog_Beagle"). Sizes match the table's `Size` column.
#include <span>
#include <string>
#include <string_view>

#include "content/dogs/dog_look.h"

namespace dogpark::content {

struct DogBreed {
  std::string asset;  // the model template's name
  DogLook look;
};

// Every breed, in the dog table's order.
std::span<const DogBreed> DogBreeds();
// The breed of a model name, or null.
const DogBreed* FindDogBreed(std::string_view asset);

// The overall scale of each size class: small dogs are about two thirds of a large one.
float DogSizeScale(eDogSize size);

}  // namespace dogpark::content
