#pragma once

#include "minigames/framework/delayed_events.h"

namespace game {

class TqSound;

/// A combination lock of drums. Each shows its digit between the next one above and the one before below.
class TqSlotNumbers : public Component {
 public:
  struct Slot {
    Ref<SpriteRenderer> top, mid, bottom;
    Ref<SpriteRenderer> minipanel_top, minipanel_mid, minipanel_bottom;
    /// Follows the lock's own flag.
    bool haveMinipanel = false;
    Ref<Object> upButton, downButton;
    /// The scene's pictures must show it to begin with.
    int currentId = 0;
  };

  std::vector<Slot> slot;
  /// One digit for each drum.
  std::string correct;
  /// Child n is the picture of the digit n in that window.
  Ref<Object> slotSpritesHolder, slotSpritesHolderTop, slotSpritesHolderBottom;
  bool haveMinipanel = false;
  Ref<Object> minipanelSlotSpritesHolder, minipanelSlotSpritesHolderTop, minipanelSlotSpritesHolderBottom;
  std::vector<DelayedEvents> onFinish;
  std::shared_ptr<AudioClip> clickSound;

 private:
  void OnEnable() override { canClick = true; }
  void OnStart() override;

  void Up(int slotID) { Turn(slot[slotID], 1); }
  void Down(int slotID) { Turn(slot[slotID], -1); }
  void Turn(Slot& drum, int step);
  void Change(const Slot& drum) const;
  bool IsOpen() const;

  Ref<TqSound> tqSound;
  int digitsOnDrum = 0;
  bool canClick = true;
};

}  // namespace game
