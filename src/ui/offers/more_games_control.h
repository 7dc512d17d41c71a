#pragma once

#include "core/game.h"

namespace game {

struct CardInfo {
  std::shared_ptr<Sprite> cardImage;
  std::string gameURL, gameName, additionalLabel;
};

/// A carousel of the maker's other games: the current one in the middle, its neighbours at the sides.
class MoreGamesControl : public Component {
 public:
  std::vector<CardInfo> cards;
  /// The middle card's first child is the button that opens the link; the second child of that is a highlight.
  Ref<Object> card1, card2, card3;
  Ref<Button> leftButton, rightButton;
  Ref<Text> gameName, additionaNameLabel;

  void ArrowLeft() { Show(currentCard - 1); }
  void ArrowRight() { Show(currentCard + 1); }
  void OpenGameURL() const;
  void Highlight(bool on) const;

 private:
  void OnStart() override;
  void Show(int card);
  void SetArrows() const;
  void SetCards() const;

  int currentCard = 0;
};

}  // namespace game
