/*
 * Builds small scenes with the engine, renders them through an offscreen GL context and hands back
 * RGBA pixels that can be cut, scaled, labelled and saved. A studio owns one runtime and one
 * renderer: Dog and Water put objects into the scene, Advance moves time on with drawing off, and
 * Shoot draws a frame and reads it back. Camera must come before OnPicture, which projects through
 * the camera kept there.
 */
#include "content/dogs/dog_pictures.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "content/dogs/dog_breeds.h"
#include "content/dogs/dog_templates.h"
#include "engine/assets/asset_store.h"
#include "engine/core/runtime.h"
#include "engine/core/screen.h"
#include "engine/engine.h"
#include "engine/graphics/animation.h"
#include "engine/graphics/color.h"
#include "engine/graphics/graphics.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/shapes.h"
#include "engine/scene/camera.h"
#include "engine/scene/scene_object.h"
#include "platform/gl_renderer.h"
#include "support/demo_scene.h"
#include "support/offscreen_gl.h"

namespace test_support {
using namespace engine;

namespace {
// Unit vectors in the ground plane at right angles, so ScreenGround keeps distances: {3, 4} lands
// 5 units from the origin. Water's -130 degree turn follows the same axes and has to change with
// them.
const glm::vec3 kRight = glm::normalize(glm::vec3(-0.6428f, 0, 0.7660f));
const glm::vec3 kInto = glm::normalize(glm::vec3(-0.7660f, 0, -0.6428f));
}  // namespace

Picture::Picture(int w, int h, glm::u8vec4 fill) : width(w), height(h), rgba(size_t(w) * h * 4) {
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) Set(x, y, fill);
}

glm::u8vec4 Picture::At(int x, int y) const {
  // Four bytes a pixel, row by row: in a picture 540 wide, (3, 2) starts at byte (2 * 540 + 3) * 4
  // = 4332. Neither this nor Set checks the range; callers must.
  const uint8_t* c = &rgba[(size_t(y) * width + x) * 4];
  return {c[0], c[1], c[2], c[3]};
}

void Picture::Set(int x, int y, glm::u8vec4 c) {
  uint8_t* p = &rgba[(size_t(y) * width + x) * 4];
  p[0] = c.r;
  p[1] = c.g;
  p[2] = c.b;
  p[3] = c.a;
}

Picture Picture::Crop(int x0, int y0, int w, int h) const {
  // Opaque black stays wherever the window reaches past the source, so the result is still w by h.
  Picture out(w, h, {0, 0, 0, 255});
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      int sx = x0 + x, sy = y0 + y;
      if (sx >= 0 && sy >= 0 && sx < width && sy < height) out.Set(x, y, At(sx, sy));
    }
  return out;
}

Picture Picture::Enlarge(int factor) const {
  // Whole-number division repeats the source pixels: with factor 3, output columns 0 to 2 read
  // column 0 and 3 to 5 read column 1.
  Picture out(width * factor, height * factor, {0, 0, 0, 255});
  for (int y = 0; y < out.height; ++y)
    for (int x = 0; x < out.width; ++x) out.Set(x, y, At(x / factor, y / factor));
  return out;
}

void Picture::Paste(const Picture& p, int x0, int y0) {
  for (int y = 0; y < p.height; ++y)
    for (int x = 0; x < p.width; ++x) {
      int dx = x0 + x, dy = y0 + y;
      // Pixels outside are dropped; the rest overwrite, alpha included, with no blending.
      if (dx >= 0 && dy >= 0 && dx < width && dy < height) Set(dx, dy, p.At(x, y));
    }
}

namespace {

// Five columns by seven rows per glyph, a row per string, '#' lit.
struct Glyph {
  char c;
  const char* rows[7];
};
constexpr Glyph kGlyphs[] = {
    {'A', {" ### ", "#   #", "#   #", "#####", "#   #", "#   #", "#   #"}},
    {'B', {"#### ", "#   #", "#   #", "#### ", "#   #", "#   #", "#### "}},
    {'C', {" ####", "#    ", "#    ", "#    ", "#    ", "#    ", " ####"}},
    {'D', {"#### ", "#   #", "#   #", "#   #", "#   #", "#   #", "#### "}},
    {'E', {"#####", "#    ", "#    ", "#### ", "#    ", "#    ", "#####"}},
    {'F', {"#####", "#    ", "#    ", "#### ", "#    ", "#    ", "#    "}},
    {'G', {" ####", "#    ", "#    ", "#  ##", "#   #", "#   #", " ####"}},
    {'H', {"#   #", "#   #", "#   #", "#####", "#   #", "#   #", "#   #"}},
    {'I', {"#####", "  #  ", "  #  ", "  #  ", "  #  ", "  #  ", "#####"}},
    {'J', {"  ###", "    #", "    #", "    #", "    #", "#   #", " ### "}},
    {'K', {"#   #", "#  # ", "# #  ", "##   ", "# #  ", "#  # ", "#   #"}},
    {'L', {"#    ", "#    ", "#    ", "#    ", "#    ", "#    ", "#####"}},
    {'M', {"#   #", "## ##", "# # #", "# # #", "#   #", "#   #", "#   #"}},
    {'N', {"#   #", "##  #", "# # #", "#  ##", "#   #", "#   #", "#   #"}},
    {'O', {" ### ", "#   #", "#   #", "#   #", "#   #", "#   #", " ### "}},
    {'P', {"#### ", "#   #", "#   #", "#### ", "#    ", "#    ", "#    "}},
    {'Q', {" ### ", "#   #", "#   #", "#   #", "# # #", "#  # ", " ## #"}},
    {'R', {"#### ", "#   #", "#   #", "#### ", "# #  ", "#  # ", "#   #"}},
    {'S', {" ####", "#    ", "#    ", " ### ", "    #", "    #", "#### "}},
    {'T', {"#####", "  #  ", "  #  ", "  #  ", "  #  ", "  #  ", "  #  "}},
    {'U', {"#   #", "#   #", "#   #", "#   #", "#   #", "#   #", " ### "}},
    {'V', {"#   #", "#   #", "#   #", "#   #", "#   #", " # # ", "  #  "}},
    {'W', {"#   #", "#   #", "#   #", "# # #", "# # #", "## ##", "#   #"}},
    {'X', {"#   #", "#   #", " # # ", "  #  ", " # # ", "#   #", "#   #"}},
    {'Y', {"#   #", "#   #", " # # ", "  #  ", "  #  ", "  #  ", "  #  "}},
    {'Z', {"#####", "    #", "   # ", "  #  ", " #   ", "#    ", "#####"}},
    {'0', {" ### ", "#   #", "#  ##", "# # #", "##  #", "#   #", " ### "}},
    {'1', {"  #  ", " ##  ", "  #  ", "  #  ", "  #  ", "  #  ", " ### "}},
    {'2', {" ### ", "#   #", "    #", "   # ", "  #  ", " #   ", "#####"}},
    {'3', {"#### ", "    #", "    #", " ### ", "    #", "    #", "#### "}},
    {'4', {"#   #", "#   #", "#   #", "#####", "    #", "    #", "    #"}},
    {'5', {"#####", "#    ", "#    ", "#### ", "    #", "    #", "#### "}},
    {'6', {" ### ", "#    ", "#    ", "#### ", "#   #", "#   #", " ### "}},
    {'7', {"#####", "    #", "   # ", "  #  ", "  #  ", "  #  ", "  #  "}},
    {'8', {" ### ", "#   #", "#   #", " ### ", "#   #", "#   #", " ### "}},
    {'9', {" ### ", "#   #", "#   #", " ####", "    #", "    #", " ### "}},
    {'-', {"     ", "     ", "     ", "#####", "     ", "     ", "     "}},
    {'.', {"     ", "     ", "     ", "     ", "     ", "     ", "  #  "}},
    {'_', {"     ", "     ", "     ", "     ", "     ", "     ", "#####"}},
};

}  // namespace

void Picture::Label(const std::string& text, int x, int y, int size, glm::u8vec4 colour) {
  int pen = x;
  for (char raw : text) {
    char c = raw >= 'a' && raw <= 'z' ? char(raw - 'a' + 'A') : raw;
    for (const Glyph& g : kGlyphs)
      if (g.c == c)
        for (int row = 0; row < 7; ++row)
          for (int col = 0; col < 5; ++col)
            if (g.rows[row][col] == '#')
              for (int dy = 0; dy < size; ++dy)
                for (int dx = 0; dx < size; ++dx) {
                  int px = pen + col * size + dx, py = y + row * size + dy;
                  if (px >= 0 && py >= 0 && px < width && py < height) Set(px, py, colour);
                }
    // Five dots and a gap of one: 12 pixels at size 2. Characters without a glyph move the pen
    // too, so a space leaves a gap.
    pen += 6 * size;
  }
}

bool Picture::Save(const std::string& path) const { return SavePng(path, width, height, rgba); }

glm::vec3 ScreenGround(glm::vec2 ab) { return kRight * ab.x + kInto * ab.y; }

float ThreeQuarterYaw() {
  // Towards the camera and to the right of the screen; a dog faces +x at yaw 0, and a
  // turn by yaw sends +x to (cos, 0, -sin).
  glm::vec3 d = glm::normalize(kRight - 0.7f * kInto);
  // d.z is negated to undo the -sin: d is about (-0.087, 0, 0.996), which gives a yaw near -95
  // degrees.
  return glm::degrees(std::atan2(-d.z, d.x));
}

bool DogStudio::Available(std::string& why) { return MakeOffscreenGl(why); }

DogStudio::DogStudio(glm::ivec2 screen) : screen_(screen) {
  rt_ = std::make_unique<engine::Runtime>();
  InstallEngine(*rt_);
  ScreenInfo info;
  info.width = screen.x;
  info.height = screen.y;
  info.safeArea = {0, 0, screen.x, screen.y};
  rt_->Service<Screen>().Set(info);
  renderer_ = std::make_unique<platform::GlRenderer>(platform::GlRenderer::Options{4});
  rt_->Service<Graphics>().SetRenderer(renderer_.get());
  dogpark::content::RegisterDogTemplates(rt_->Service<AssetStore>());

  auto ground = std::make_shared<Mesh>();
  // The tests tell dog from lawn by green standing more than 20 above red and blue; here it is 209
  // against 143 and 106.
  shapes::Add(*ground, shapes::Plane{{800, 800}}, Rgb(0x8FD16A));
  // The arrivals pictures look this object up by its name to switch it off.
  SceneObject& g = SceneObject::Create("Ground");
  g.Add<MeshRenderer>(ground).castShadow = false;
}

DogStudio::~DogStudio() {
  // Graphics was given a bare pointer, so it is cleared first; the runtime then ends while the
  // renderer still exists.
  rt_->Service<Graphics>().SetRenderer(nullptr);
  rt_.reset();
  renderer_.reset();
}

engine::Camera& DogStudio::Camera(glm::vec3 focus, float lens) {
  camera_ = &MakeParkCamera(focus, lens);
  return *camera_;
}

Animator& DogStudio::Dog(const dogpark::content::DogBreed& breed, glm::vec3 at, float yaw) {
  // The address comes from breed.asset, so its template must be registered by now: by the
  // constructor, or by the caller as the VIP test does.
  auto prefab = AssetStore::As<Prefab>(
      rt_->Service<AssetStore>().LoadNow(dogpark::content::DogTemplateAddress(breed.asset)));
  SceneObject& dog = prefab->Instantiate(nullptr);
  dog.GetTransform().SetLocalPosition(at);
  dog.GetTransform().SetLocalEuler({0, yaw, 0});
  return *dog.Get<Animator>();
}

void DogStudio::Water(glm::vec3 centre, glm::vec2 size, float y) {
  auto sheet = std::make_shared<Mesh>();
  shapes::Add(*sheet, shapes::RoundedBox{{size.x, 0.6f, size.y}, 0.25f, 1}, Rgb(0x5CC8E8));
  SceneObject& w = SceneObject::Create("Water");
  // The offset matches the box's 0.6 thickness, so the two change together: y 0.02 puts the object
  // at -0.58. centre.y is not used.
  w.GetTransform().SetLocalPosition({centre.x, y - 0.6f, centre.z});
  // This yaw sends +x to (-0.643, 0, 0.766), which is kRight, and +z to kInto, so size.x runs
  // across the screen.
  w.GetTransform().SetLocalEuler({0, -130, 0});  // square to the park camera
  w.Add<MeshRenderer>(sheet).castShadow = false;
}

void DogStudio::Advance(float seconds, float step) {
  Graphics& g = rt_->Service<Graphics>();
  g.SetDrawEnabled(false);
  // Whole steps only: 0.5 seconds at 1/60 makes 30, and a remainder costs one more full step. The
  // 1e-5 absorbs small rounding in t that would add another. step must be above zero for the loop
  // to end.
  for (float t = 0; t < seconds - 1e-5f; t += step) rt_->Step(step);
  g.SetDrawEnabled(true);
}

Picture DogStudio::Shoot() {
  // Zero seconds draws the scene without moving the clock, so poses set by Play just before can be
  // shot at that exact point of the clip.
  rt_->Step(0);
  Picture p;
  renderer_->ReadPixels(p.width, p.height, p.rgba);
  return p;
}

glm::vec2 DogStudio::OnPicture(glm::vec3 world) const {
  glm::vec3 s = camera_->WorldToScreenPoint(world);
  // Screen points count y from the bottom, pictures from the top: with a height of 960, 200
  // becomes 760. The result may lie outside the picture.
  return {s.x, float(screen_.y) - s.y};
}

std::string ShotFolder() {
  const char* dir = std::getenv("DOGPARK_SHOT_DIR");
  // Unset and empty both mean that nothing is kept, and no folder is made.
  if (!dir || !*dir) return "";
  std::filesystem::create_directories(dir);
  return dir;
}

}  // namespace test_support
