#include "core/game.h"
#include "engine/render/sprite_renderer.h"

namespace game {

/// Changes and restores the drawing order of its object's sprite.
class Tq_OrderInLayerControl : public Component {
 public:
  /// The sprites of its direct children change with it.
  bool setChildrensOrderInLayer = false;

  void IncreseOrderInLayer(int value) const {
    for (const Ref<SpriteRenderer>& sprite : Sprites()) sprite->order += value;
  }
  void DecreseOrderInLayer(int value) const { IncreseOrderInLayer(-value); }
  void SetOrderInLayer(int value) const {
    for (const Ref<SpriteRenderer>& sprite : Sprites()) sprite->order = value;
  }

  /// Just behind `parentSprite`, with the children level with that.
  void SetOrderInLayer_Automatically(Ref<SpriteRenderer> parentSprite) const {
    SetOrderInLayer(parentSprite->order);
    Get<SpriteRenderer>()->order -= 1;
  }

  /// A child that was inactive at the start is left alone.
  void ResetOrderInLayer() const {
    for (const auto& [sprite, order] : startingOrders) {
      if (sprite) sprite->order = order;
    }
  }

 private:
  void OnStart() override {
    for (const Ref<SpriteRenderer>& sprite : Sprites()) {
      if (sprite->Owner().IsActive()) startingOrders.emplace_back(sprite, sprite->order);
    }
  }

  std::vector<Ref<SpriteRenderer>> Sprites() const {
    std::vector<Ref<SpriteRenderer>> sprites{Get<SpriteRenderer>()};
    if (!setChildrensOrderInLayer) return sprites;
    for (const Ref<Object>& child : Owner().Children()) {
      if (const auto sprite = child->Get<SpriteRenderer>()) sprites.push_back(sprite);
    }
    return sprites;
  }

  std::vector<std::pair<Ref<SpriteRenderer>, int>> startingOrders;
};

DESCRIBE(Tq_OrderInLayerControl, Component, FIELDS(setChildrensOrderInLayer),
         ACTIONS(IncreseOrderInLayer, DecreseOrderInLayer, SetOrderInLayer, SetOrderInLayer_Automatically,
                 ResetOrderInLayer));

}  // namespace game
