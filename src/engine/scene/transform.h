#pragma once
// Position, rotation and scale of a scene object relative to its parent. Space is
// left-handed with y up; Euler angles are degrees applied z, then x, then y.
#include <cstdint>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

class SceneObject;

class Transform {
 public:
  explicit Transform(SceneObject& owner) : owner_(owner) {}

  SceneObject& Owner() const { return owner_; }
  Transform* Parent() const;

  glm::vec3 LocalPosition() const { return localPosition_; }
  glm::quat LocalRotation() const { return localRotation_; }
  glm::vec3 LocalScale() const { return localScale_; }
  glm::vec3 LocalEuler() const { return ToEuler(localRotation_); }
  void SetLocalPosition(glm::vec3 p);
  void SetLocalRotation(glm::quat q);
  void SetLocalEuler(glm::vec3 degrees) { SetLocalRotation(FromEuler(degrees)); }
  void SetLocalScale(glm::vec3 s);

  glm::vec3 Position() const;
  glm::quat Rotation() const;
  glm::vec3 Euler() const { return ToEuler(Rotation()); }
  glm::vec3 LossyScale() const;
  // Subtracts the parent's position before undoing its rotation and scale, so that a
  // position under an unrotated, unscaled parent reads back exactly as written.
  void SetPosition(glm::vec3 world);
  void SetRotation(glm::quat world);
  void SetEuler(glm::vec3 degrees) { SetRotation(FromEuler(degrees)); }

  glm::vec3 Forward() const { return Rotation() * glm::vec3(0, 0, 1); }
  glm::vec3 Right() const { return Rotation() * glm::vec3(1, 0, 0); }
  glm::vec3 Up() const { return Rotation() * glm::vec3(0, 1, 0); }
  // Turns +z towards the point, keeping up as close to worldUp as it can.
  void LookAt(glm::vec3 worldPoint, glm::vec3 worldUp = {0, 1, 0});

  const glm::mat4& LocalToWorld() const;
  glm::mat4 WorldToLocal() const { return glm::inverse(LocalToWorld()); }
  glm::vec3 TransformPoint(glm::vec3 local) const;
  glm::vec3 InverseTransformPoint(glm::vec3 world) const;
  glm::vec3 TransformDirection(glm::vec3 local) const { return Rotation() * local; }

  static glm::quat FromEuler(glm::vec3 degrees);
  static glm::vec3 ToEuler(glm::quat q);
  // Rotation that turns +z to forward with the given up.
  static glm::quat LookRotation(glm::vec3 forward, glm::vec3 up = {0, 1, 0});

  // Marks this transform as moved; what is below it notices when its matrix is next read,
  // and forgets its world position, rotation and scale at once.
  void MarkDirty();

 private:
  SceneObject& owner_;
  glm::vec3 localPosition_{0};
  glm::quat localRotation_{1, 0, 0, 0};
  glm::vec3 localScale_{1};
  // World position, rotation and scale as the walk up the tree makes them, kept until this or
  // anything above it moves: a step reads each walking dog's several times. A move forgets
  // only the positions below it; a turn or a scale forgets all. Forgetting goes down only
  // through what is kept, since nothing is kept below what is not.
  mutable bool positionKept_ = false;
  mutable bool turnKept_ = false;  // the rotation and the scale
  mutable glm::quat worldRotation_{1, 0, 0, 0};
  mutable glm::vec3 worldPosition_{0};
  mutable glm::vec3 worldScale_{1};
  // The world matrix is checked against its parent's when read, not pushed down the tree
  // when set: a moving dog would otherwise touch every bone of its rig each step. The matrix
  // comes last, so that a walk up the tree finds the local values in the owner's first lines.
  mutable bool moved_ = true;         // the local values changed since world_ was made
  mutable uint64_t worldStamp_ = 0;   // names this value of world_, unique in the process
  mutable uint64_t parentStamp_ = 0;  // the parent's worldStamp_ that world_ was made from
  mutable uint64_t checkedAt_ = 0;    // the count of moves anywhere when world_ was last checked
  mutable glm::mat4 world_{1};

  void KeepPosition() const;
  void KeepTurn() const;
  void ForgetPosition();
  void ForgetWorld();
  void Moved(bool turned);
};

}  // namespace engine
