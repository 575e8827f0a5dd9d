#pragma once
// DogManager: the live visitor dogs, in order of spawn. No cap on their number.
#include <vector>

#include "foundation/singleton.h"

namespace engine {
class Transform;
}

namespace dogpark {

class Dog;

class DogManager : public Singleton<DogManager> {
 public:
  void AddDog(Dog* dog);     // once
  void RemoveDog(Dog* dog);  // if listed
  // The first live dog's root, or null (the tutorial's camera follows it).
  engine::Transform* TransformFirstDog() const;
  // Renovation: every dog loses its state and goes back to the pool.
  void ClearAllDog();

  std::vector<Dog*> Dogs;
};

}  // namespace dogpark
