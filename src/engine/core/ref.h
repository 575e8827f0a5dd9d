#pragma once
// Object identity and "no longer exists". Every scene object and component carries a
// liveness token; Ref<T> is a weak reference that tests false once its object is destroyed.
#include <memory>

namespace engine {

class Object {
 public:
  Object() : token_(std::make_shared<char>(0)) {}
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object() = default;

  // True between Destroy and the deferred end of the object: it is about to go.
  bool IsDestroying() const { return destroying_; }
  std::weak_ptr<char> Token() const { return token_; }

 protected:
  void MarkDestroying() { destroying_ = true; }

 private:
  std::shared_ptr<char> token_;
  bool destroying_ = false;
};

template <typename T>
class Ref {
 public:
  Ref() = default;
  Ref(T* object) : ptr_(object) {  // NOLINT: implicit from a live pointer is the common case
    if (object) token_ = static_cast<const Object*>(object)->Token();
  }
  template <typename U>
  Ref(const Ref<U>& other) : ptr_(other.Get()) {
    if (ptr_) token_ = static_cast<const Object*>(ptr_)->Token();
  }

  // The engine's null test: empty, destroyed, or marked for destruction.
  T* Get() const {
    if (!ptr_ || token_.expired()) return nullptr;
    return static_cast<const Object*>(ptr_)->IsDestroying() ? nullptr : ptr_;
  }
  explicit operator bool() const { return Get() != nullptr; }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }
  bool operator==(const Ref& o) const { return Get() == o.Get(); }
  bool operator==(const T* o) const { return Get() == o; }
  void Reset() {
    ptr_ = nullptr;
    token_.reset();
  }

 private:
  T* ptr_ = nullptr;
  std::weak_ptr<char> token_;
};

}  // namespace engine
