#pragma once
// DpiSystem: the screen's aspect class, found once at boot from height / width, and the
// settings of that class (a camera size, carried but unused, and the interface canvases'
// reference resolution). Observers are told when they register and once more when the game
// root starts; the screen is not classified again when it turns or resizes.
#include <map>
#include <string>

#include <glm/glm.hpp>

#include "engine/core/observer_list.h"
#include "engine/core/routine.h"
#include "foundation/singleton.h"

namespace dogpark {

// The rounded ratio height / width, times 100.
enum class eDPI {
  DPI_4_3 = 133,
  DPI_16_10 = 160,
  DPI_16_9 = 178,
  DPI_18_9 = 200,
  DPI_195_90 = 217,
  DPI_21_9 = 233,
};
const char* DpiName(eDPI dpi);

struct DpiValue {
  float CameraSize = 0;
  glm::vec2 Resolutions{0};  // width, height of the canvases' reference resolution
};

class IDpiObserver {
 public:
  virtual ~IDpiObserver() = default;
  virtual void UpdateDPI(DpiValue dpiValue) = 0;
};

class IDpiSubject {
 public:
  virtual ~IDpiSubject() = default;
  virtual void Register(IDpiObserver* observer) = 0;
  virtual void UnRegister(IDpiObserver* observer) = 0;
  virtual void Notify(DpiValue dpiValue) = 0;
};

class DpiSystem : public Singleton<DpiSystem>, public IDpiSubject {
 public:
  // Classifies the screen and logs what it found. The boot calls it once.
  static void SetDPI();
  // The class from a screen size, in the game's single precision: the ratio is rounded to
  // two places (midpoints to even) and then multiplied by 100.
  static eDPI Classify(int width, int height);
  static eDPI NowDPI() { return Instance().nowDPI; }
  static DpiValue GetDpiValue();
  static const std::map<eDPI, DpiValue>& DpiValues();

  // Tells every observer the current values; the game root's start-up calls it once.
  void Init() { Notify(GetDpiValue()); }
  // Adds the observer once and tells it the values at once; a listed one is not told again.
  void Register(IDpiObserver* observer) override;
  void UnRegister(IDpiObserver* observer) override { DpiObservers.Remove(observer); }
  void Notify(DpiValue dpiValue) override;
  // Waits frame by frame for the game scene to start loading, then notifies. Nothing
  // starts it.
  static engine::Routine DelayInit();

 private:
  eDPI nowDPI = eDPI::DPI_4_3;
  engine::ObserverList<IDpiObserver> DpiObservers;
};

}  // namespace dogpark
