#pragma once
// Pictures of the dogs for looking at them: a studio with grass, the park camera and the
// renderer, and small tools to cut, enlarge and lay out what it shoots.
//
//   DogStudio studio({540, 960});
//   studio.Camera({0, 0, 0}, 16);
//   studio.Dog(*FindDogBreed("Dog_Pug"), {0, 0, 0}, 30).Play("Roll");
//   studio.Advance(0.5f);
//   Picture shot = studio.Shoot();
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

namespace engine {
class Animator;
class AssetStore;
class Camera;
class Runtime;
class SceneObject;
}  // namespace engine
namespace platform {
class GlRenderer;
}
namespace dogpark::content {
struct DogBreed;
}

namespace test_support {

struct Picture {
  int width = 0, height = 0;
  std::vector<uint8_t> rgba;  // rows from the top

  Picture() = default;
  Picture(int w, int h, glm::u8vec4 fill);
  glm::u8vec4 At(int x, int y) const;  // from the top left
  void Set(int x, int y, glm::u8vec4 c);
  Picture Crop(int x, int y, int w, int h) const;
  Picture Enlarge(int factor) const;  // nearest pixel, so edges stay honest
  void Paste(const Picture& p, int x, int y);
  // Writes a label in a small blocky font (letters, digits and "-._"), each dot size pixels.
  void Label(const std::string& text, int x, int y, int size, glm::u8vec4 colour);
  bool Save(const std::string& path) const;
};

// The ground's axes as the park camera sees them: a to the right of the screen, b into it.
glm::vec3 ScreenGround(glm::vec2 ab);
// The yaw that turns a dog three quarters towards the camera, facing screen right.
float ThreeQuarterYaw();

class DogStudio {
 public:
  // A runtime with the engine and a renderer at this screen size, over a sunny lawn.
  explicit DogStudio(glm::ivec2 screen);
  ~DogStudio();
  DogStudio(const DogStudio&) = delete;
  DogStudio& operator=(const DogStudio&) = delete;

  // False (with why) when this machine has no GL context.
  static bool Available(std::string& why);

  engine::Camera& Camera(glm::vec3 focus, float lens);
  // A dog model from the breed's template, turned by yaw degrees, its animator returned.
  engine::Animator& Dog(const dogpark::content::DogBreed& breed, glm::vec3 at, float yaw);
  // A flat sheet of water with its top at height y, square to the park camera (size along
  // its screen right and into the screen), for the swimming states.
  void Water(glm::vec3 centre, glm::vec2 size, float y);
  // Runs the game clock without drawing.
  void Advance(float seconds, float step = 1.0f / 60);
  Picture Shoot();
  // Where a world point lands on the last picture, from its top left.
  glm::vec2 OnPicture(glm::vec3 world) const;

  engine::Runtime& Runtime() { return *rt_; }

 private:
  std::unique_ptr<platform::GlRenderer> renderer_;
  std::unique_ptr<engine::Runtime> rt_;
  engine::Camera* camera_ = nullptr;
  glm::ivec2 screen_;
};

// The folder to keep pictures in (DOGPARK_SHOT_DIR), or "" to keep none.
std::string ShotFolder();

}  // namespace test_support
