#include "park/dog/dog_manager.h"

#include <algorithm>

#include "park/dog/dog.h"

namespace dogpark {

void DogManager::AddDog(Dog* dog) {
  if (std::find(Dogs.begin(), Dogs.end(), dog) == Dogs.end()) Dogs.push_back(dog);
}

void DogManager::RemoveDog(Dog* dog) {
  auto it = std::find(Dogs.begin(), Dogs.end(), dog);
  if (it != Dogs.end()) Dogs.erase(it);
}

engine::Transform* DogManager::TransformFirstDog() const {
  return Dogs.empty() ? nullptr : Dogs.front()->TransformRoot;
}

void DogManager::ClearAllDog() {
  // A copy: nothing here removes from the list, but a state's end might.
  const std::vector<Dog*> dogs = Dogs;
  for (Dog* dog : dogs) {
    dog->SetState(eDogState::None);
    dog->MoveOut(false);
  }
  Dogs.clear();
}

}  // namespace dogpark
