#include "content/park/scenery/renovation_look.h"

#include <algorithm>

#include "engine/core/runtime.h"
#include "engine/graphics/graphics.h"
#include "engine/scene/scene_object.h"

namespace dogpark::content {

namespace {
engine::Graphics& TheGraphics() { return engine::Runtime::Current().Service<engine::Graphics>(); }
}  // namespace

engine::LightSettings RenovationLook::Light(int count, const engine::LightSettings& day) {
  engine::LightSettings l = day;
  switch (std::clamp(count, 0, kCounts - 1)) {
    case 2:  // the seaside resort: a bright, warm beach sun
      l.color = {0.72f, 0.63f, 0.5f};
      l.ambient = {0.46f, 0.53f, 0.62f};
      break;
    case 3:  // the grand park: a crisp, clear noon
      l.color = {0.7f, 0.66f, 0.58f};
      l.ambient = {0.44f, 0.5f, 0.6f};
      break;
    case 4:  // festival nights: the last warm light under a blue evening sky, softer shadows
      l.color = {0.46f, 0.33f, 0.28f};
      l.ambient = {0.28f, 0.34f, 0.62f};
      l.groundAmbient = {0.3f, 0.28f, 0.42f};
      l.shadowStrength = 0.45f;
      break;
    case 5:  // the royal palace: a golden afternoon
      l.color = {0.74f, 0.6f, 0.4f};
      l.ambient = {0.46f, 0.44f, 0.52f};
      l.groundAmbient = {0.52f, 0.48f, 0.38f};
      break;
    default:
      break;
  }
  return l;
}

void RenovationLook::Awake() { day_ = TheGraphics().light; }

void RenovationLook::Update() {
  if (!Count) return;
  const int count = std::clamp(Count(), 0, kCounts - 1);
  if (count != shown_) Apply(count);
}

void RenovationLook::Apply(int count) {
  count = std::clamp(count, 0, kCounts - 1);
  shown_ = count;
  for (int i = 0; i < kCounts; ++i)
    if (Dressings[size_t(i)]) Dressings[size_t(i)]->SetActive(i == count);
  // Only the colours: the direction and the shadow map stay the renderer's.
  engine::LightSettings& light = TheGraphics().light;
  const engine::LightSettings wanted = Light(count, day_);
  light.color = wanted.color;
  light.ambient = wanted.ambient;
  light.groundAmbient = wanted.groundAmbient;
  light.shadowStrength = wanted.shadowStrength;
}

}  // namespace dogpark::content
