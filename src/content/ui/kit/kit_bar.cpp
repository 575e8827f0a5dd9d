/*
 * Assembles a display-only slider from a track, an inset fill area and a centred label, and
 * returns the slider and label for the caller to drive. The label is made last so that it draws
 * over the fill.
 */
#include "content/ui/kit/kit_bar.h"

#include "content/ui/kit/ui_kit.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"

namespace dogpark::content::kit {

Bar ProgressBar(engine::SceneObject& parent, const std::string& name, glm::vec2 size, glm::vec4 fill,
                glm::vec4 back) {
  Bar bar;
  const float inset = 6;
  engine::RectTransform& root = engine::MakeRect(name, parent, size);
  engine::UiImage& track = Well(root.Owner(), "Background", size, back, size.y * 0.5f);
  track.Rect().Stretch();
  engine::RectTransform& area = engine::MakeRect("FillArea", root.Owner(), size);
  area.SetAnchors({0, 0}, {1, 1});
  area.SetOffsetMin({inset, inset});
  area.SetOffsetMax({-inset, -inset});
  // The radius is half the inset height: a 56-unit bar leaves a 44-unit fill with corners of 22.
  engine::UiImage& face = engine::MakeRounded("Fill", area.Owner(), size, fill, (size.y - 2 * inset) * 0.5f);
  face.raycastTarget = false;
  face.Rect().Stretch();  // the slider sets its anchors; no size of its own
  engine::Slider& slider = root.Owner().Add<engine::Slider>();
  slider.fillRect = &face.Rect();
  slider.SetInteractable(false);
  // The slider is disabled to refuse input, so without this it would be drawn greyed.
  slider.greyWhenDisabled = false;
  slider.SetValueWithoutNotify(0);
  bar.slider = &slider;
  engine::Text& label =
      Label(root.Owner(), "TextValue", {size.x - 32, size.y - 4}, std::max(TextSmall, size.y * 0.62f));
  bar.label = &label;
  return bar;
}

}  // namespace dogpark::content::kit
