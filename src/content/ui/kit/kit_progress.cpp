/*
 * Builds a slider-driven bar whose fill keeps a round end even at zero. The slider moves the
 * fill's anchors inside an area that is shortened by one fill height, and the fill's fixed left
 * offset adds that height back.
 */
#include "content/ui/kit/kit_progress.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/widget_builders.h"

namespace dogpark::content::kit {

engine::Slider& ProgressBar(engine::SceneObject& parent, const std::string& name, glm::vec2 size,
                            glm::vec4 fill, glm::vec4 track) {
  const float inset = 5;
  engine::RectTransform& root = engine::MakeRect(name, parent, size);
  engine::UiImage& back = engine::MakeRounded("Background", root.Owner(), size, track, size.y * 0.5f);
  // Track and fill both ignore hits, so there is nothing here for a finger to grab.
  back.raycastTarget = false;
  engine::RectTransform& backRect = back.Rect();
  backRect.SetAnchors({0, 0}, {1, 1});
  backRect.SetOffsetMin({0, 0});
  backRect.SetOffsetMax({0, 0});
  // The fill's area starts one fill-height in, and the fill reaches back over it, so an
  // empty bar shows a round stub instead of a sliver.
  const float h = size.y - 2 * inset;
  engine::RectTransform& area = engine::MakeRect("FillArea", root.Owner(), size);
  area.SetAnchors({0, 0}, {1, 1});
  area.SetOffsetMin({inset + h, inset});
  area.SetOffsetMax({-inset, -inset});
  engine::UiImage& bar = engine::MakeRounded("Fill", area.Owner(), size, fill, h * 0.5f);
  bar.raycastTarget = false;
  engine::RectTransform& fillRect = bar.Rect();
  fillRect.SetAnchors({0, 0}, {0, 1});
  // For a 400 by 40 bar, h is 30 and the area runs from 35 to 395. An empty fill then covers 5 to
  // 35, a half one 5 to 215 and a full one 5 to 395.
  fillRect.SetOffsetMin({-h, 0});
  fillRect.SetOffsetMax({0, 0});
  engine::Slider& slider = root.Owner().Add<engine::Slider>();
  slider.fillRect = &fillRect;
  slider.SetValueWithoutNotify(0);
  return slider;
}

}  // namespace dogpark::content::kit
