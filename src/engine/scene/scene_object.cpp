/*
 * Builds and changes the object tree and runs the component callbacks that follow from it. A
 * parent, or a scene for a root, owns each object in the tree, and moves go through
 * DetachFromParent to a new owner. Active state takes two passes: RefreshActiveInTree settles the
 * cached flags of the subtree, then PropagateActive calls Awake, OnEnable or OnDisable. Destroy
 * marks at once and queues the deletion with the runtime; the destructor makes the final
 * callbacks. The treeChanges counter moves when order, activity or removal changes the tree, and
 * EnlistedBase relies on it to renew its cached lists.
 */
#include "engine/scene/scene_object.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/runtime.h"

namespace engine {

Transform& Component::GetTransform() const { return owner_->GetTransform(); }
const std::string& Component::Name() const { return owner_->Name(); }

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  // While the object is inactive only the flag changes; PropagateActive reads it when the object
  // turns active.
  if (!owner_ || !owner_->ActiveInHierarchy() || destroyed_) return;
  if (enabled && !live_) {
    // Set before the callback, so a SetEnabled(false) made inside OnEnable finds the component
    // live and runs the matching OnDisable.
    live_ = true;
    Runtime::Guard("OnEnable", [this] { OnEnable(); });
    if (!started_) Runtime::Current().QueueStart(this);
  } else if (!enabled && live_) {
    live_ = false;
    Runtime::Guard("OnDisable", [this] { OnDisable(); });
  }
}

// ---------------------------------------------------------------- SceneObject

namespace {
size_t liveObjects = 0;
uint64_t treeChanges = 0;
}  // namespace

size_t SceneObject::LiveCount() { return liveObjects; }
uint64_t SceneObject::TreeChanges() { return treeChanges; }

SceneObject::SceneObject(std::string name) : transform_(*this), name_(std::move(name)) { ++liveObjects; }

SceneObject::~SceneObject() {
  --liveObjects;
  ++treeChanges;
  // Children first, then this object's components, each told it is going.
  while (!children_.empty()) {
    // Taken out of the list before it is destroyed, so callbacks run during its teardown do not
    // find it among the children.
    std::unique_ptr<SceneObject> child = std::move(children_.back());
    children_.pop_back();
    child.reset();
  }
  // By index: a component's OnDestroy may add components to its own object.
  for (size_t i = 0; i < components_.size(); ++i) {
    Component* c = components_[i].get();
    if (c->live_) {
      c->live_ = false;
      Runtime::Guard("OnDisable", [c] { c->OnDisable(); });
    }
    // From here SetEnabled only stores its flag, so OnDestroy cannot bring the component live
    // again. A component that never woke gets no OnDestroy.
    c->destroyed_ = true;
    ++treeChanges;
    if (c->awoken_) Runtime::Guard("OnDestroy", [c] { c->OnDestroy(); });
  }
  components_.clear();
}

SceneObject& SceneObject::Create(std::string name, SceneObject* parent) {
  auto obj = std::make_unique<SceneObject>(std::move(name));
  SceneObject& ref = *obj;
  if (parent) {
    obj->parent_ = parent;
    obj->activeInTree_ = parent->activeInTree_;
    parent->children_.push_back(std::move(obj));
  } else {
    Runtime::Current().ActiveScene().AddRoot(std::move(obj));
  }
  ref.transform_.MarkDirty();
  return ref;
}

void SceneObject::MarkDestroyingTree() {
  MarkDestroying();
  for (auto& c : components_) {
    c->MarkDestroying();
  }
  for (auto& child : children_) child->MarkDestroyingTree();
}

void SceneObject::Destroy(SceneObject* object) {
  if (!object || object->IsDestroying()) return;
  // Marking the whole tree now makes a later Destroy of a child or of a component in it a no-op;
  // one queue entry covers them all.
  object->MarkDestroyingTree();
  Runtime::Current().QueueDestroy(object);
}

void SceneObject::Destroy(Component* component) {
  if (!component || component->IsDestroying()) return;
  component->MarkDestroying();
  // PropagateActive and SetEnabled pass over the component's callbacks from now on, though it
  // stays in components_ until the queue is handled.
  component->destroyed_ = true;
  ++treeChanges;
  Runtime::Current().QueueDestroy(component);
}

// Hands ownership to the caller, who must store the result or the object dies with it. No
// callbacks run here: the flags are refreshed, and SetParent compares the state before and after.
// An object that is neither a child nor a root gives null.
std::unique_ptr<SceneObject> SceneObject::DetachFromParent() {
  ++treeChanges;
  if (parent_) {
    auto& list = parent_->children_;
    auto it = std::find_if(list.begin(), list.end(), [this](auto& p) { return p.get() == this; });
    std::unique_ptr<SceneObject> self = std::move(*it);
    list.erase(it);
    parent_ = nullptr;
    RefreshActiveInTree();
    return self;
  }
  Scene* s = scene_;
  scene_ = nullptr;
  return s ? s->RemoveRoot(this) : nullptr;
}

Scene* SceneObject::GetScene() const {
  const SceneObject* o = this;
  while (o->parent_) o = o->parent_;
  return o->scene_;
}

void SceneObject::RefreshActiveInTree() {
  bool now = active_ && (!parent_ || parent_->activeInTree_);
  if (now == activeInTree_) return;  // what is below follows from this one alone
  activeInTree_ = now;
  ++treeChanges;
  for (auto& c : children_) c->RefreshActiveInTree();
}

void SceneObject::SetActive(bool active) {
  if (active_ == active) return;
  bool before = ActiveInHierarchy();
  active_ = active;
  // The flags below are settled before the first callback, so a handler that asks about another
  // object in the subtree sees the new state.
  RefreshActiveInTree();
  bool after = ActiveInHierarchy();
  if (before != after) PropagateActive(after);
}

void SceneObject::PropagateActive(bool nowActive) {
  // By index, with the size read afresh, since a callback may attach components and move the
  // vector's storage.
  for (size_t i = 0; i < components_.size(); ++i) {
    Component* c = components_[i].get();
    if (c->destroyed_) continue;
    if (nowActive) {
      if (!c->awoken_) {
        c->awoken_ = true;
        Runtime::Guard("Awake", [c] { c->Awake(); });
      }
      // Asked again after Awake, which may have disabled or destroyed the component or deactivated
      // its object; OnEnable must not run then.
      if (c->enabled_ && !c->live_ && !c->destroyed_ && ActiveInHierarchy()) {
        c->live_ = true;
        Runtime::Guard("OnEnable", [c] { c->OnEnable(); });
        if (!c->started_) Runtime::Current().QueueStart(c);
      }
    } else if (c->live_) {
      c->live_ = false;
      Runtime::Guard("OnDisable", [c] { c->OnDisable(); });
    }
  }
  for (size_t i = 0; i < children_.size(); ++i)
    if (children_[i]->active_) children_[i]->PropagateActive(nowActive);
}

void SceneObject::Attach(std::unique_ptr<Component> c) {
  Component* raw = c.get();
  raw->owner_ = this;
  components_.push_back(std::move(c));
  Runtime& rt = Runtime::Current();
  if (raw->wantsUpdate_) rt.RegisterUpdate(raw);
  // On an inactive object Awake waits until PropagateActive first finds the component in an active
  // hierarchy.
  if (ActiveInHierarchy()) {
    raw->awoken_ = true;
    Runtime::Guard("Awake", [raw] { raw->Awake(); });
    if (raw->enabled_ && !raw->destroyed_ && ActiveInHierarchy()) {
      raw->live_ = true;
      Runtime::Guard("OnEnable", [raw] { raw->OnEnable(); });
      rt.QueueStart(raw);
    }
  }
}

void SceneObject::SetLayerRecursively(int layer) {
  layer_ = layer;
  for (auto& c : children_) c->SetLayerRecursively(layer);
}

void SceneObject::SetParent(SceneObject* parent, bool worldPositionStays) {
  if (parent == parent_ && parent) {
    SetAsLastSibling();
    return;
  }
  // Walks up from the new parent, because a cycle would make loops such as the one in GetScene
  // endless.
  for (SceneObject* p = parent; p; p = p->parent_)
    if (p == this) {
      Log::Error("SetParent: {0} cannot go under its own child", name_);
      return;
    }
  // Read before detaching: the world values depend on the old parent, and DetachFromParent clears
  // a root's scene_.
  glm::vec3 pos = transform_.Position();
  glm::quat rot = transform_.Rotation();
  glm::vec3 scale = transform_.LossyScale();
  bool before = ActiveInHierarchy();
  Scene* scene = GetScene();
  std::unique_ptr<SceneObject> self = DetachFromParent();
  if (!self) return;
  if (parent) {
    parent_ = parent;
    parent->children_.push_back(std::move(self));
    RefreshActiveInTree();
  } else {
    Scene* target = scene ? scene : &Runtime::Current().ActiveScene();
    target->AddRoot(std::move(self));
  }
  transform_.MarkDirty();  // what it kept was made under the old parent
  if (worldPositionStays) {
    transform_.SetPosition(pos);
    transform_.SetRotation(rot);
    glm::vec3 parentScale = parent ? parent->transform_.LossyScale() : glm::vec3(1);
    // World scale 2 under a parent of scale 4 becomes a local 0.5, axis by axis.
    transform_.SetLocalScale(scale / parentScale);
  }
  transform_.MarkDirty();
  bool after = ActiveInHierarchy();
  if (before != after) PropagateActive(after);
}

int SceneObject::SiblingIndex() const {
  if (parent_) {
    auto& list = parent_->children_;
    for (size_t i = 0; i < list.size(); ++i)
      if (list[i].get() == this) return static_cast<int>(i);
  } else if (scene_) {
    for (size_t i = 0; i < scene_->roots_.size(); ++i)
      if (scene_->roots_[i].get() == this) return static_cast<int>(i);
  }
  return 0;
}

void SceneObject::SetSiblingIndex(int index) {
  auto* list = parent_ ? &parent_->children_ : (scene_ ? &scene_->roots_ : nullptr);
  if (!list) return;
  int from = SiblingIndex();
  // Out-of-range indices go to the nearest end, which is what SetAsLastSibling's huge index relies
  // on.
  int to = std::clamp(index, 0, static_cast<int>(list->size()) - 1);
  if (from == to) return;
  ++treeChanges;
  auto item = std::move((*list)[from]);
  list->erase(list->begin() + from);
  // The index is the place in the finished list: moving A from 0 to 2 in A, B, C leaves B, C, and
  // inserting at 2 gives B, C, A.
  list->insert(list->begin() + to, std::move(item));
}

void SceneObject::SetAsLastSibling() { SetSiblingIndex(1 << 30); }

// Goes down one name per step and takes the first child that matches, without backing up: with two
// children named a, "a/b" looks only in the first. An empty path gives this object.
SceneObject* SceneObject::Find(std::string_view path) const {
  const SceneObject* at = this;
  while (!path.empty() && at) {
    size_t slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    const SceneObject* next = nullptr;
    for (auto& c : at->children_)
      if (c->name_ == part) {
        next = c.get();
        break;
      }
    at = next;
    path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
  }
  return const_cast<SceneObject*>(at);
}

SceneObject* SceneObject::FindDeep(std::string_view name) {
  if (name_ == name) return this;
  for (auto& c : children_)
    if (SceneObject* f = c->FindDeep(name)) return f;
  return nullptr;
}

bool SceneObject::IsChildOf(const SceneObject* ancestor) const {
  for (const SceneObject* o = parent_; o; o = o->parent_)
    if (o == ancestor) return true;
  return false;
}

std::string SceneObject::Path() const { return parent_ ? parent_->Path() + "/" + name_ : name_; }

void SceneObject::DontDestroyOnLoad() {
  if (parent_) {
    Log::Warning("DontDestroyOnLoad only works on roots: {0}", name_);
    return;
  }
  Runtime& rt = Runtime::Current();
  if (scene_ == &rt.KeptScene()) return;
  std::unique_ptr<SceneObject> self = DetachFromParent();
  if (self) rt.KeptScene().AddRoot(std::move(self));
}

// ---------------------------------------------------------------- Scene

Scene::~Scene() { roots_.clear(); }

// Takes ownership and clears parent_ before the refresh, which reads it. No callbacks run here; a
// caller that changes the active state must propagate it.
void Scene::AddRoot(std::unique_ptr<SceneObject> o) {
  o->scene_ = this;
  o->parent_ = nullptr;
  o->RefreshActiveInTree();
  roots_.push_back(std::move(o));
}

std::unique_ptr<SceneObject> Scene::RemoveRoot(SceneObject* o) {
  auto it = std::find_if(roots_.begin(), roots_.end(), [o](auto& p) { return p.get() == o; });
  if (it == roots_.end()) return nullptr;
  std::unique_ptr<SceneObject> self = std::move(*it);
  roots_.erase(it);
  self->scene_ = nullptr;
  return self;
}

SceneObject* Scene::Find(std::string_view path) const {
  size_t slash = path.find('/');
  // Only the first root with this name is searched. For "root/" the rest is empty, so its Find
  // gives the root itself.
  std::string_view head = path.substr(0, slash);
  for (auto& r : roots_)
    if (r->Name() == head) return slash == std::string_view::npos ? r.get() : r->Find(path.substr(slash + 1));
  return nullptr;
}

}  // namespace engine
