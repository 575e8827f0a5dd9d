#pragma once
// A counter pill for the head-up bars: a rounded well with an icon at its left end and a
// number beside it. It is built with the scene, so its icon arrives with the atlas.
//
//   kit::Pill money = kit::MakePill(bar, "Money", {400, 110}, "Icon_Coin", "TextCoin");
#include <string>

#include <glm/glm.hpp>

#include "content/ui/kit/ui_palette.h"

namespace engine {
class RectTransform;
class SceneObject;
class Text;
class UiImage;
}  // namespace engine

namespace dogpark::content::kit {

struct Pill {
  engine::RectTransform* root = nullptr;
  engine::UiImage* icon = nullptr;
  engine::Text* text = nullptr;
};
// The icon overhangs the pill's left end a little, as a coin lying on a tray.
Pill MakePill(engine::SceneObject& parent, const std::string& name, glm::vec2 size,
              const std::string& iconSprite, const std::string& textName,
              const std::string& iconName = "ImageIcon", glm::vec4 color = col::Hex(0x3D3450, 0.55f));

}  // namespace dogpark::content::kit
