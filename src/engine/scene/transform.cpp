#include "engine/scene/transform.h"

#include <cstring>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/quaternion.hpp>

#include "engine/scene/scene_object.h"

namespace engine {

Transform* Transform::Parent() const {
  SceneObject* p = owner_.Parent();
  return p ? &p->GetTransform() : nullptr;
}

namespace {
// Every move anywhere bumps movesEver, so a matrix checked since the last move is known to be
// current without asking its parents: a frame's drawing reads each one once up the tree.
uint64_t movesEver = 1;
uint64_t stampsEver = 0;

template <typename T>
bool SameBits(const T& a, const T& b) {
  return std::memcmp(&a, &b, sizeof(T)) == 0;
}
}  // namespace

void Transform::MarkDirty() { Moved(true); }

void Transform::Moved(bool turned) {
  moved_ = true;
  ++movesEver;
  turned ? ForgetWorld() : ForgetPosition();
}

void Transform::ForgetPosition() {
  if (!positionKept_) return;
  positionKept_ = false;
  SceneObject& o = owner_;
  for (size_t i = 0, n = o.ChildCount(); i < n; ++i) o.Child(i)->GetTransform().ForgetPosition();
}

void Transform::ForgetWorld() {
  if (!positionKept_ && !turnKept_) return;
  positionKept_ = turnKept_ = false;
  SceneObject& o = owner_;
  for (size_t i = 0, n = o.ChildCount(); i < n; ++i) o.Child(i)->GetTransform().ForgetWorld();
}

// The same sums as the walk to the root, so a kept value has the walk's very bits.
void Transform::KeepPosition() const {
  if (const Transform* parent = Parent()) {
    if (!parent->positionKept_) parent->KeepPosition();
    worldPosition_ = parent->TransformPoint(localPosition_);
  } else {
    worldPosition_ = localPosition_;
  }
  positionKept_ = true;
}

void Transform::KeepTurn() const {
  if (const Transform* parent = Parent()) {
    if (!parent->turnKept_) parent->KeepTurn();
    worldRotation_ = parent->worldRotation_ * localRotation_;
    worldScale_ = parent->worldScale_ * localScale_;
  } else {
    worldRotation_ = localRotation_;
    worldScale_ = localScale_;
  }
  turnKept_ = true;
}

// Writing the value a transform already holds is not a move: a dog that already faces its
// way keeps its cached matrices.
void Transform::SetLocalPosition(glm::vec3 p) {
  if (SameBits(p, localPosition_)) return;
  localPosition_ = p;
  Moved(false);
}
void Transform::SetLocalRotation(glm::quat q) {
  q = glm::normalize(q);
  if (SameBits(q, localRotation_)) return;
  localRotation_ = q;
  MarkDirty();
}
void Transform::SetLocalScale(glm::vec3 s) {
  if (SameBits(s, localScale_)) return;
  localScale_ = s;
  MarkDirty();
}

const glm::mat4& Transform::LocalToWorld() const {
  if (checkedAt_ == movesEver) return world_;
  const Transform* parent = Parent();
  const glm::mat4* parentWorld = parent ? &parent->LocalToWorld() : nullptr;
  uint64_t parentStamp = parent ? parent->worldStamp_ : 0;
  if (moved_ || parentStamp != parentStamp_) {
    glm::mat4 local = glm::translate(glm::mat4(1), localPosition_) * glm::mat4_cast(localRotation_) *
                      glm::scale(glm::mat4(1), localScale_);
    world_ = parentWorld ? *parentWorld * local : local;
    worldStamp_ = ++stampsEver;
    parentStamp_ = parentStamp;
    moved_ = false;
  }
  checkedAt_ = movesEver;
  return world_;
}

glm::vec3 Transform::Position() const {
  if (!positionKept_) KeepPosition();
  return worldPosition_;
}

glm::vec3 Transform::TransformPoint(glm::vec3 local) const {
  // Position + rotation * (scale * local): exact for unrotated, unscaled chains.
  glm::vec3 p = localPosition_ + localRotation_ * (localScale_ * local);
  Transform* parent = Parent();
  return parent ? parent->TransformPoint(p) : p;
}

glm::vec3 Transform::InverseTransformPoint(glm::vec3 world) const {
  Transform* parent = Parent();
  glm::vec3 inParent = parent ? parent->InverseTransformPoint(world) : world;
  return (glm::inverse(localRotation_) * (inParent - localPosition_)) / localScale_;
}

glm::quat Transform::Rotation() const {
  if (!turnKept_) KeepTurn();
  return worldRotation_;
}

glm::vec3 Transform::LossyScale() const {
  if (!turnKept_) KeepTurn();
  return worldScale_;
}

void Transform::SetPosition(glm::vec3 world) {
  Transform* parent = Parent();
  SetLocalPosition(parent ? parent->InverseTransformPoint(world) : world);
}

void Transform::SetRotation(glm::quat world) {
  Transform* parent = Parent();
  SetLocalRotation(parent ? glm::inverse(parent->Rotation()) * world : world);
}

void Transform::LookAt(glm::vec3 worldPoint, glm::vec3 worldUp) {
  glm::vec3 dir = worldPoint - Position();
  if (glm::dot(dir, dir) < 1e-12f) return;
  SetRotation(LookRotation(dir, worldUp));
}

glm::quat Transform::LookRotation(glm::vec3 forward, glm::vec3 up) {
  glm::vec3 f = glm::normalize(forward);
  glm::vec3 r = glm::cross(up, f);
  if (glm::dot(r, r) < 1e-12f) r = glm::cross(glm::vec3(1, 0, 0), f);
  r = glm::normalize(r);
  glm::vec3 u = glm::cross(f, r);
  glm::mat3 m(r, u, f);  // columns: right, up, forward
  return glm::normalize(glm::quat_cast(m));
}

glm::quat Transform::FromEuler(glm::vec3 d) {
  glm::vec3 r = glm::radians(d);
  glm::quat qx = glm::angleAxis(r.x, glm::vec3(1, 0, 0));
  glm::quat qy = glm::angleAxis(r.y, glm::vec3(0, 1, 0));
  glm::quat qz = glm::angleAxis(r.z, glm::vec3(0, 0, 1));
  return qy * qx * qz;  // z first, then x, then y
}

glm::vec3 Transform::ToEuler(glm::quat q) {
  glm::mat3 m = glm::mat3_cast(q);
  // m = Ry * Rx * Rz; m[2][1] is row 1 of column 2 = -sin(x).
  float sx = -m[2][1];
  sx = glm::clamp(sx, -1.0f, 1.0f);
  float x = std::asin(sx);
  float y, z;
  if (std::abs(sx) < 0.9999f) {
    y = std::atan2(m[2][0], m[2][2]);
    z = std::atan2(m[0][1], m[1][1]);
  } else {
    y = std::atan2(-m[0][2], m[0][0]);
    z = 0;
  }
  glm::vec3 deg = glm::degrees(glm::vec3(x, y, z));
  for (int i = 0; i < 3; ++i)
    if (deg[i] < 0) deg[i] += 360.0f;
  return deg;
}

}  // namespace engine
