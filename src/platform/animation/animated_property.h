#pragma once

#include "platform/core/math.h"

namespace platform {

/// Implemented by components whose colour a clip may drive (images, texts). Colour and alpha
/// tracks write every such component on their target object.
class ColorAnimationTarget {
 public:
  virtual ~ColorAnimationTarget() = default;
  virtual Color animatedColor() const = 0;
  virtual void SetAnimatedColor(Color color) = 0;
};

/// Implemented by components whose fill amount a clip may drive (a filled image). Fill tracks
/// write every such component on their target object.
class FillAnimationTarget {
 public:
  virtual ~FillAnimationTarget() = default;
  virtual void SetAnimatedFill(float amount) = 0;
};

}  // namespace platform
