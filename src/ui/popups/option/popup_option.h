#pragma once
// PopupOption: three switches (music, sound effects, vibration), each a device setting that
// survives restarts. Each switch image is tapped directly and shows its state.
#include "ui/station/gui_base.h"

namespace engine {
class Button;
class UiImage;
}  // namespace engine

namespace dogpark {

class PopupOption : public GUIBase {
 public:
  engine::RectTransform* RectTransformPopup = nullptr;
  engine::UiImage* ImageBGM = nullptr;
  engine::UiImage* ImageSound = nullptr;
  engine::UiImage* ImageVibrate = nullptr;
  engine::Button* ButtonX = nullptr;

  // The queue's opener; the arguments are not read.
  static void PopShow(PopupArgList args);

  void Start() override;
  void Show() override;
  void Hide() override;
  void DoClose() { Hide(); }
  void ClickBGM();
  void ClickSound();
  void ClickVibrate();
  void SetBGMSprite();
  void SetSoundSprite();
  void SetVibrateSprite();

 private:
  static engine::Task<void> Open();
};

// PopupRateUs: asks for a rating and opens the app's page in the store.
class PopupRateUs : public GUIBase {
 public:
  engine::RectTransform* RectTransformPopup = nullptr;
  engine::Button* ButtonClose = nullptr;
  engine::Button* ButtonRate = nullptr;

  // "market://details?id=<the running app's identifier>".
  static std::string RATE_URL();
  static void PopShow(PopupArgList args);

  void Start() override;
  void Show() override;
  void Hide() override;
  void DoClose();
  void DoRate();

 private:
  static engine::Task<void> Open();
};

}  // namespace dogpark
