#pragma once
// The requests with which the head-up buttons queue the popups of other screens. Each
// popup's own opener goes here once its class is in the game; until then the request
// withdraws itself as soon as the queue reaches it, so the queue never stalls.
#include "ui/station/ui_station.h"

namespace dogpark::hud {

PopupRequest AchievementsRequest();
// tab: 1 marketing, 2 statistics.
PopupRequest ManageRequest(int tab);
PopupRequest OptionRequest();

}  // namespace dogpark::hud
