// Shared ownership of nodes, values and records through a count that lives in the object.
#pragma once

#include <atomic>
#include <concepts>
#include <cstddef>
#include <utility>

namespace engine {

/// Base of everything held through `Shared`. Make one with `make` or `create`.
class RefCounted {
 public:
  RefCounted() = default;
  RefCounted(const RefCounted&) = delete;
  RefCounted& operator=(const RefCounted&) = delete;

  int useCount() const { return count_.load(std::memory_order_relaxed); }

 protected:
  virtual ~RefCounted() = default;

 private:
  template <class>
  friend class Shared;

  void retain() const { count_.fetch_add(1, std::memory_order_relaxed); }
  void release() const;

  // Starts at one, which `make` adopts, so a constructor may hand out `this`.
  mutable std::atomic<int> count_{1};
};

/// An owning pointer. A raw pointer to a live object converts to one and becomes a further owner.
template <class T>
class Shared {
 public:
  Shared() = default;
  Shared(std::nullptr_t) {}
  Shared(T* object) : object_(object) {
    if (object_) static_cast<const RefCounted*>(object_)->retain();
  }
  Shared(const Shared& other) : Shared(other.object_) {}
  Shared(Shared&& other) noexcept : object_(std::exchange(other.object_, nullptr)) {}
  template <class U>
  requires std::convertible_to<U*, T*> Shared(Shared<U> other)
      : object_(std::exchange(other.object_, nullptr)) {}
  ~Shared() {
    if (object_) static_cast<const RefCounted*>(object_)->release();
  }

  Shared& operator=(Shared other) noexcept {
    std::swap(object_, other.object_);
    return *this;
  }

  /// Takes over the one reference that a newly allocated object starts with.
  static Shared adopt(T* object) {
    Shared owner;
    owner.object_ = object;
    return owner;
  }

  T* get() const { return object_; }
  T* operator->() const { return object_; }
  T& operator*() const { return *object_; }
  explicit operator bool() const { return object_ != nullptr; }

  template <class U>
  bool operator==(const Shared<U>& other) const {
    return object_ == other.get();
  }
  bool operator==(const T* other) const { return object_ == other; }

 private:
  template <class>
  friend class Shared;

  T* object_ = nullptr;
};

template <class T, class... Args>
Shared<T> make(Args&&... args) {
  return Shared<T>::adopt(new T(std::forward<Args>(args)...));
}

/// Two-phase construction, for objects whose set-up can fail or calls their own virtual functions: passes
/// the arguments to `init` and gives nothing when that returns false.
template <class T, class... Args>
Shared<T> create(Args&&... args) {
  Shared<T> object = make<T>();
  if (!object->init(std::forward<Args>(args)...)) return nullptr;
  return object;
}

}  // namespace engine
