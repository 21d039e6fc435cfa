#pragma once

#include <memory>
#include <type_traits>

namespace platform {

/// Shared between a screen object or component and every Ref to it; cleared when the target is
/// destroyed, so a Ref tests absent from then on.
struct Liveness {
  bool alive = true;
};

/// Base of everything a Ref can point to. Copying gives the copy a liveness of its own.
class Living {
 public:
  Living() = default;
  Living(const Living&) : Living() {}
  Living& operator=(const Living&) { return *this; }
  virtual ~Living() { liveness_->alive = false; }

  bool alive() const { return liveness_->alive; }
  const std::shared_ptr<Liveness>& liveness() const { return liveness_; }

 protected:
  void MarkDestroyed() { liveness_->alive = false; }

 private:
  std::shared_ptr<Liveness> liveness_ = std::make_shared<Liveness>();
};

/// A weak handle to a screen object or component. It never keeps its target alive and tests
/// absent once the target is destroyed; hold these, never raw pointers, across frames.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) : target_(target), liveness_(target ? target->liveness() : nullptr) {}
  Ref(T& target) : Ref(&target) {}
  template <class U>
  requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other) : Ref(other.get()) {}

  /// The target, or nullptr once it is destroyed.
  T* get() const { return liveness_ && liveness_->alive ? target_ : nullptr; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
  friend bool operator==(const Ref& a, std::nullptr_t) { return a.get() == nullptr; }

 private:
  T* target_ = nullptr;
  std::shared_ptr<const Liveness> liveness_;
};

/// Narrows a Ref to a derived type; absent when the target is not one.
template <class To, class From>
Ref<To> RefCast(const Ref<From>& ref) {
  return Ref<To>(dynamic_cast<To*>(ref.get()));
}

}  // namespace platform
