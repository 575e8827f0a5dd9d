/*
 * Lays out a rounded counter with an icon at the left and a left-aligned number after it, sized
 * from the pill's height. The icon goes through SceneIcon, so its sprite may arrive after the pill
 * is built.
 */
#include "content/ui/kit/kit_pill.h"

#include "content/ui/kit/kit_scene_icon.h"
#include "content/ui/kit/ui_kit.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace dogpark::content::kit {

Pill MakePill(engine::SceneObject& parent, const std::string& name, glm::vec2 size,
              const std::string& iconSprite, const std::string& textName, const std::string& iconName,
              glm::vec4 color) {
  Pill pill;
  engine::UiImage& back = engine::MakeRounded(name, parent, size, color, size.y * 0.5f);
  back.raycastTarget = false;
  pill.root = &back.Rect();
  const float iconSize = size.y * 1.05f;
  engine::UiImage& icon = SceneIcon(back.Owner(), iconName, {iconSize, iconSize}, iconSprite);
  icon.Rect().SetAnchors({0, 0.5f}, {0, 0.5f});
  // At 110 high the icon is 115.5 wide and its centre sits at 43.75, which puts its left edge 14
  // outside the pill.
  icon.Rect().SetAnchoredPosition({iconSize * 0.5f - 14, 0});
  pill.icon = &icon;
  // Starts the text 10 units past the icon's right edge; its width then leaves 24 free at the
  // pill's right end.
  const float left = iconSize - 4;
  engine::Text& text =
      Label(back.Owner(), textName, {size.x - left - 24, size.y - 12}, TextTitle, col::White, Align::Left);
  text.Rect().SetAnchors({0, 0.5f}, {0, 0.5f});
  text.Rect().SetPivot({0, 0.5f});
  text.Rect().SetAnchoredPosition({left, 0});
  pill.text = &text;
  return pill;
}

}  // namespace dogpark::content::kit
