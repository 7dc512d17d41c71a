#pragma once

#include "engine/physics/collider.h"
#include "engine/render/renderer.h"

namespace support {

/// The box that takes a collider's clicks, in its object's own coordinates. One whose object has not yet been active
/// has not yet fitted itself to its picture, as it will when it first is.
inline engine::Rect ClickableBox(const engine::BoxCollider& box) {
  using engine::Rect;
  if (box.size != engine::Vec2(0)) return Rect::Around(box.offset, glm::abs(box.size));
  const engine::Ref<engine::Shaped> picture = box.Get<engine::Shaped>();
  const Rect fitted = picture ? picture->LocalBounds() : Rect();
  return fitted.Size() != engine::Vec2(0) ? Rect{fitted.min + box.offset, fitted.max + box.offset}
                                          : Rect::Around(box.offset, engine::Vec2(1));
}

}  // namespace support
