#pragma once
// A node of a scene: a name, a layer, an active flag, a transform, components, children.
// Parents own their children; scenes own their roots. Destroy is deferred to the end of
// the frame, but Ref<T> tests false at once.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/transform.h"

namespace engine {

class Scene;

class SceneObject : public Object {
 public:
  // A new object under parent, or a root of the active scene when parent is null.
  static SceneObject& Create(std::string name, SceneObject* parent = nullptr);
  // Deferred to the end of the frame; children go with it.
  static void Destroy(SceneObject* object);
  static void Destroy(Component* component);

  explicit SceneObject(std::string name);
  ~SceneObject() override;
  // Scene objects alive in the process, for leak checks in long runs.
  static size_t LiveCount();
  // Counts the changes anywhere to what decides the scene order of components and whether
  // they are live: moves in the tree, activity, destroyed components.
  static uint64_t TreeChanges();

  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  int Layer() const { return layer_; }
  void SetLayer(int layer) { layer_ = layer; }
  void SetLayerRecursively(int layer);

  bool ActiveSelf() const { return active_; }
  bool ActiveInHierarchy() const { return activeInTree_; }
  void SetActive(bool active);

  Transform& GetTransform() { return transform_; }
  const Transform& GetTransform() const { return transform_; }

  // Hierarchy.
  SceneObject* Parent() const { return parent_; }
  Scene* GetScene() const;
  size_t ChildCount() const { return children_.size(); }
  SceneObject* Child(size_t i) const { return children_[i].get(); }
  // Moves under parent (a root of this object's scene when null), last among siblings.
  void SetParent(SceneObject* parent, bool worldPositionStays = true);
  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsLastSibling();
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  // A child by name, or a path "A/B/C" of child names.
  SceneObject* Find(std::string_view path) const;
  // The first descendant (depth first, this one included) with the name.
  SceneObject* FindDeep(std::string_view name);
  bool IsChildOf(const SceneObject* ancestor) const;
  std::string Path() const;  // names from the root, joined by "/"

  // Components.
  template <typename T, typename... Args>
  T& Add(Args&&... args) {
    auto c = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *c;
    Attach(std::move(c));
    return ref;
  }
  template <typename T>
  T* Get() const {
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyed_) return t;
    return nullptr;
  }
  template <typename T>
  std::vector<T*> GetAll() const {
    std::vector<T*> out;
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyed_) out.push_back(t);
    return out;
  }
  // Depth first, this object first; inactive objects only when asked.
  template <typename T>
  T* GetInChildren(bool includeInactive = false) const {
    if (!includeInactive && !ActiveInHierarchy()) return nullptr;
    return FirstBelow<T>(includeInactive);
  }
  template <typename T>
  void GetAllInChildren(std::vector<T*>& out, bool includeInactive = false) const {
    if (!includeInactive && !ActiveInHierarchy()) return;
    AllBelow<T>(out, includeInactive);
  }
  template <typename T>
  T* GetInParent() const {
    for (const SceneObject* o = this; o; o = o->parent_)
      if (T* t = o->Get<T>()) return t;
    return nullptr;
  }
  const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

  // Kept across scene loads (roots only).
  void DontDestroyOnLoad();

 private:
  friend class Scene;
  friend class Runtime;
  // The walks below an object known to be active: each child needs only its own flag.
  template <typename T>
  T* FirstBelow(bool includeInactive) const {
    if (T* t = Get<T>()) return t;
    for (auto& child : children_)
      if (includeInactive || child->active_)
        if (T* t = child->FirstBelow<T>(includeInactive)) return t;
    return nullptr;
  }
  template <typename T>
  void AllBelow(std::vector<T*>& out, bool includeInactive) const {
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyed_) out.push_back(t);
    for (auto& child : children_)
      if (includeInactive || child->active_) child->AllBelow<T>(out, includeInactive);
  }
  void Attach(std::unique_ptr<Component> c);
  void MarkDestroyingTree();
  // Runs OnEnable/OnDisable along a subtree whose effective activity changed.
  void PropagateActive(bool nowActive);
  // Works out ActiveInHierarchy again for this object and everything below it.
  void RefreshActiveInTree();
  std::unique_ptr<SceneObject> DetachFromParent();

  // What a walk up the tree reads comes first, beside the transform's local values: a
  // step walks from every dog to its root several times.
  SceneObject* parent_ = nullptr;
  bool active_ = true;
  // This and every object above it active: asked for every component many times a frame,
  // so kept rather than walked up to the root each time.
  bool activeInTree_ = true;
  int layer_ = 0;
  Transform transform_;
  Scene* scene_ = nullptr;  // for roots; children ask their root
  std::string name_;
  std::vector<std::unique_ptr<SceneObject>> children_;
  std::vector<std::unique_ptr<Component>> components_;
};

inline bool Component::IsActiveAndEnabled() const {
  return enabled_ && !destroyed_ && owner_ && owner_->ActiveInHierarchy();
}

// A set of root objects. The runtime keeps the active scene and a scene for objects that
// survive scene loads.
class Scene {
 public:
  explicit Scene(std::string name) : name_(std::move(name)) {}
  ~Scene();
  const std::string& Name() const { return name_; }
  size_t RootCount() const { return roots_.size(); }
  SceneObject* Root(size_t i) const { return roots_[i].get(); }
  // The first root with that name, or a path from it.
  SceneObject* Find(std::string_view path) const;

 private:
  friend class SceneObject;
  friend class Runtime;
  void AddRoot(std::unique_ptr<SceneObject> o);
  std::unique_ptr<SceneObject> RemoveRoot(SceneObject* o);
  std::string name_;
  std::vector<std::unique_ptr<SceneObject>> roots_;
};

}  // namespace engine
