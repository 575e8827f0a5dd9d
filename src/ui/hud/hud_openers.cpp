/*
 * Pairs each popup's static opener with its arguments for the queue; only the manage popup gets
 * one, the tab cast to its page.
 */
#include "ui/hud/hud_openers.h"

#include "ui/popups/achievements/popup_achievements.h"
#include "ui/popups/manage/popup_manage.h"
#include "ui/popups/option/popup_option.h"

namespace dogpark::hud {

PopupRequest AchievementsRequest() { return {PopupAchievements::PopShow, std::nullopt}; }
PopupRequest ManageRequest(int tab) { return {PopupManage::PopShow, PopupArgs{eManagePage(tab)}}; }
PopupRequest OptionRequest() { return {PopupOption::PopShow, std::nullopt}; }

}  // namespace dogpark::hud
