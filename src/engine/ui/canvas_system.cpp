/*
 * Keeps the list of registered canvases, sorts the ones that draw on their own, places root
 * canvases in the world and converts between screen pixels and a canvas object's plane. Canvases
 * are held through Ref, so each pass skips entries whose canvas is gone. Drawing order comes from
 * sortOrder first and from a key built out of the hierarchy second. The two free functions are a
 * pair: one builds an object's matrix to the screen, the other inverts such a matrix for a point
 * on the plane.
 */
#include "engine/ui/canvas_system.h"

#include <algorithm>

#include "engine/core/runtime.h"
#include "engine/core/screen.h"
#include "engine/scene/camera.h"
#include "engine/ui/canvas.h"

namespace engine {

glm::vec2 CanvasSystem::ScreenSize() {
  Screen& s = Runtime::Current().Service<Screen>();
  return {float(s.Width()), float(s.Height())};
}

void CanvasSystem::Add(Canvas* canvas) {
  // Adding a canvas twice keeps one entry, so it is not placed or listed twice.
  for (auto& c : canvases_)
    if (c.Get() == canvas) return;
  canvases_.emplace_back(canvas);
}

void CanvasSystem::Remove(Canvas* canvas) {
  // Entries whose canvas has gone are swept out on the same occasion.
  std::erase_if(canvases_, [canvas](const Ref<Canvas>& c) { return !c || c.Get() == canvas; });
}

namespace {
// Scene, then sibling indices from the root down: hierarchy order as a sortable key.
std::vector<int> HierarchyKey(const SceneObject& o) {
  std::vector<int> key;
  const SceneObject* top = &o;
  // The climb collects indices from the object up, and the reversal below puts the root first.
  // Child 2 of root 0 in an ordinary scene gives {0, 0, 2}. Vectors compare element by element and
  // a prefix sorts first, so a parent comes before its children.
  for (const SceneObject* p = &o; p; p = p->Parent()) {
    key.push_back(p->SiblingIndex());
    top = p;
  }
  // Pushed last, so it leads after the reversal: canvases in the kept scene sort after those of
  // other scenes at equal sortOrder.
  key.push_back(top->GetScene() == &Runtime::Current().KeptScene() ? 1 : 0);
  std::reverse(key.begin(), key.end());
  return key;
}
}  // namespace

std::vector<Canvas*> CanvasSystem::DrawOrder() const {
  struct Entry {
    Canvas* canvas;
    std::vector<int> key;
  };
  std::vector<Entry> list;
  for (auto& ref : canvases_) {
    Canvas* c = ref.Get();
    if (!c || !c->IsActiveAndEnabled()) continue;
    if (!c->IsRootCanvas() && !c->overrideSorting) continue;
    list.push_back({c, HierarchyKey(c->Owner())});
  }
  std::sort(list.begin(), list.end(), [](const Entry& a, const Entry& b) {
    if (a.canvas->sortOrder != b.canvas->sortOrder) return a.canvas->sortOrder < b.canvas->sortOrder;
    return a.key < b.key;
  });
  std::vector<Canvas*> out;
  for (auto& e : list) out.push_back(e.canvas);
  return out;
}

void CanvasSystem::PlaceCanvases() {
  Camera* camera = Camera::Main();
  glm::vec2 screen = ScreenSize();
  for (auto& ref : canvases_) {
    Canvas* c = ref.Get();
    if (!c || !c->IsActiveAndEnabled() || !c->IsRootCanvas()) continue;
    float scale = c->ScaleFactor();
    // Without a main camera or a screen height, the canvas is centred on the screen with one world
    // unit per pixel, times its scale factor.
    glm::vec3 position(screen * 0.5f, 0);
    glm::quat rotation(1, 0, 0, 0);
    if (camera && screen.y > 0) {
      // The plane's rectangle covers exactly the camera's orthographic view.
      const Transform& ct = camera->GetTransform();
      position = ct.Position() + ct.Forward() * c->planeDistance;
      rotation = ct.Rotation();
      // World units per pixel. With orthographicSize 5 and a screen 1000 pixels high this is 10 /
      // 1000 = 0.01, so a scale factor of 2 becomes 0.02.
      scale *= 2 * camera->orthographicSize / screen.y;
    }
    Transform& t = c->GetTransform();
    t.SetPosition(position);
    t.SetRotation(rotation);
    Transform* parent = t.Parent();
    glm::vec3 parentScale = parent ? parent->LossyScale() : glm::vec3(1);
    // Only the local scale can be set, so the parent's world scale is divided out.
    t.SetLocalScale(glm::vec3(scale) / parentScale);
  }
}

bool UiToScreenMatrix(const SceneObject& object, glm::mat4& out) {
  std::vector<const SceneObject*> chain;
  const SceneObject* root = nullptr;
  for (const SceneObject* o = &object; o; o = o->Parent()) {
    chain.push_back(o);
    // No break here: the last match on the way up is the outermost canvas, which is the one whose
    // mapping counts.
    if (FindUi<Canvas>(*o, UiComponent::kCanvas)) root = o;
  }
  if (!root) return false;
  while (chain.back() != root) chain.pop_back();
  glm::mat4 m = FindUi<Canvas>(*root, UiComponent::kCanvas)->RootToScreen();
  // Starts one below the root, whose own transform is left to RootToScreen. For chain {object,
  // panel, root}, i takes 1 and then 0, giving root * panel * object.
  for (size_t i = chain.size() - 1; i-- > 0;) m = m * UiLocalMatrix(*chain[i]);
  out = m;
  return true;
}

bool UiScreenToPlane(const glm::mat4& m, glm::vec2 screen, glm::vec2& local) {
  // Screen x, y of a plane point (u, v, 0): an affine map of u and v; solve it.
  float a = m[0][0], b = m[1][0], c = m[0][1], d = m[1][1];
  float det = a * d - b * c;
  // A determinant near zero means the plane projects to a line or a point, so no single answer
  // exists. The output is left untouched.
  if (std::abs(det) < 1e-12f) return false;
  glm::vec2 r = screen - glm::vec2(m[3][0], m[3][1]);
  // Cramer's rule. With a = d = 2, b = c = 0, offset (100, 50) and screen (110, 60), r is (10,
  // 10), det is 4 and local is (5, 5).
  local = {(d * r.x - b * r.y) / det, (a * r.y - c * r.x) / det};
  return true;
}

}  // namespace engine
