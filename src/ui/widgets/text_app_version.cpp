/*
 * Copies the popup station's version string into the label once, at start.
 */
#include "ui/widgets/text_app_version.h"

#include "ui/station/ui_station.h"

namespace dogpark {

void TextAppVersion::Start() {
  engine::Text::Start();
  text = UIStation::Instance().AppVertion;
}

}  // namespace dogpark
