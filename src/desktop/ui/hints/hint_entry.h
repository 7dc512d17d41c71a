#pragma once

#include "desktop/ui/hints/hint_system.h"

namespace game {

/// One entry of the hint button's registers, kept there while its object is in play: it goes in when the object is
/// enabled and comes out when the object is switched off, destroyed or unloaded. So a press, the glimmer and the map
/// see only what is still to be done. A thing that the story takes away takes its entry with it; an entry about
/// something else rides on the object whose going ends it.
///
/// Left blank, the entry's scene is the object's own, its name (and a slot's target) the object's name, an item's
/// component the object's own, and the place where the trail goes (x and y both 0) where the object stands when the
/// entry goes in. An entry of the same scene and name that is already in the register gives way to it. It goes in again
/// when the object starts, so that a piece that a puzzle makes and then names and places is entered under that name
/// and at that place.
class HintEntry : public Component {
 public:
  enum class Register { items, slots, zones };

  /// Only the record of this register is read.
  Register into = Register::items;
  /// Goes in at the head of its register, not at its end: what the story has just brought out comes before what
  /// has been waiting.
  bool first = false;
  HintSystem::ItemStruct item;
  HintSystem::SlotStruct slot;
  /// Always entered as active.
  HintSystem::ZoneStruct zone;

 private:
  void OnEnable() override;
  void OnStart() override;
  void OnDisable() override;

  /// The scene and name under which it went in.
  std::string scene, name;
};

}  // namespace game
