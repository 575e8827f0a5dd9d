#pragma once
// TextAppVersion: a label that shows the application's version, as the popup station
// holds it (UIStation::AppVertion), from its start on.
#include "engine/ui/text.h"

namespace dogpark {

class TextAppVersion : public engine::Text {
 public:
  void Start() override;
};

}  // namespace dogpark
