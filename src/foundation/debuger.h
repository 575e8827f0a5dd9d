#pragma once
// A developer's money button that the scene can switch on: every tap adds an amount of 64
// nines, to look at the park's far end without playing there.
#include "engine/scene/component.h"

namespace engine {
class SceneObject;
struct PointerEventData;
}  // namespace engine

namespace dogpark {

class Debuger : public engine::Component {
 public:
  bool canCheat = false;
  engine::SceneObject* AddMoneyCheatButton = nullptr;

  bool CanCheat() const { return canCheat; }
  void Start() override;
  void CheatAddMoney(engine::SceneObject* tapped);
};

}  // namespace dogpark
