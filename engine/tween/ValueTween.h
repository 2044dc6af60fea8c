#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <limits>
#include <type_traits>
#include <utility>

#include "engine/tween/Tween.h"

namespace engine {

// A tween of one value read through a getter and written through a setter.
// The start value is read when the tween starts (after its delay), unless
// From gave one; mix blends start and end at an eased progress.
template <typename T>
class ValueTween : public Tween {
 public:
  using Getter = std::function<T()>;
  using Setter = std::function<void(T)>;
  using Mix = std::function<T(const T& from, const T& to, float eased)>;

  ValueTween(Getter getter, Setter setter, T end, float duration, Mix mix)
      : Tween(duration), getter_(std::move(getter)), setter_(std::move(setter)), end_(std::move(end)), mix_(std::move(mix)) {}

  Tween& SetRelative(bool relative = true) override {
    relative_ = relative;
    return *this;
  }
  ValueTween& From(T start) {
    from_ = std::move(start);
    hasFrom_ = true;
    return *this;
  }

 protected:
  void ApplyAt(float position, bool /*forward*/) override {
    if (!Started()) Begin();
    setter_(mix_(from_, to_, EasedProgress(position)));
  }

 private:
  void Begin() {
    MarkStarted();
    if (!hasFrom_ && getter_) from_ = getter_();
    to_ = end_;
    if (!relative_) return;
    if constexpr (std::is_same_v<T, int>) {
      // An offset past the int range is held to it.
      to_ = static_cast<int>(std::clamp<std::int64_t>(std::int64_t{from_} + end_, std::numeric_limits<int>::min(),
                                                      std::numeric_limits<int>::max()));
    } else if constexpr (requires(T a) { a + a; }) {
      to_ = from_ + end_;
    }
  }

  Getter getter_;
  Setter setter_;
  T end_;
  Mix mix_;
  T from_{};
  T to_{};
  bool hasFrom_ = false;
  bool relative_ = false;
};

}  // namespace engine
