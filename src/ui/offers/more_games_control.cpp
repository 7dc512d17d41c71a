/*
 * Shows a list of cards through three slots, with currentCard in the middle one. The arrows go
 * through Show, which limits the index and then redraws arrows, side slots and labels from it.
 * Hidden side slots are how the ends of the list appear.
 */
#include "ui/offers/more_games_control.h"

#include "engine/services/links.h"
#include "engine/widgets/control.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"

namespace game {

DESCRIBE_RECORD(CardInfo, FIELDS(cardImage, gameURL, gameName, additionalLabel));
DESCRIBE(MoreGamesControl, Component,
         FIELDS(cards, card1, card2, card3, leftButton, rightButton, gameName, additionaNameLabel),
         ACTIONS(ArrowLeft, ArrowRight, OpenGameURL),
         ACTION_AS("OnPointerEnter", [](Self& self) { self.Highlight(true); }),
         ACTION_AS("OnPointerExit", [](Self& self) { self.Highlight(false); }));

void MoreGamesControl::OnStart() {
  // An empty list stops here, before a listener is attached and before Show, which needs a card to
  // read.
  if (cards.empty()) return LogError("{} has no cards", Whereabouts());
  leftButton->onClick.AddListener(this, [this] { ArrowLeft(); });
  rightButton->onClick.AddListener(this, [this] { ArrowRight(); });
  card2->Child(0)->Get<Button>()->onClick.AddListener(this, [this] { OpenGameURL(); });
  Show(0);
}

void MoreGamesControl::OpenGameURL() const {
  if (!cards.at(currentCard).gameURL.empty()) OpenLink(cards[currentCard].gameURL);
}

void MoreGamesControl::Highlight(bool on) const { card2->Child(0)->Child(1)->SetActive(on); }

void MoreGamesControl::Show(int card) {
  // Stepping past an end stays on the end card: with three cards, 3 becomes 2 and -1 becomes 0.
  currentCard = Clamp(card, 0, Count(cards) - 1);
  SetArrows();
  SetCards();
}

void MoreGamesControl::SetArrows() const {
  for (const Ref<Object>& part : {ObjectOf(leftButton), card1}) part->SetActive(HasIndex(cards, currentCard - 1));
  for (const Ref<Object>& part : {ObjectOf(rightButton), card3}) part->SetActive(HasIndex(cards, currentCard + 1));
}

void MoreGamesControl::SetCards() const {
  // The slots take the cards from currentCard - 1 to currentCard + 1. At card 0 the first slot
  // would be -1, so it keeps its old picture, which SetArrows has hidden.
  int shown = currentCard - 1;
  for (const Ref<Object>& card : {card1, card2, card3}) {
    if (HasIndex(cards, shown)) card->Get<Image>()->sprite = cards[shown].cardImage;
    ++shown;
  }
  gameName->text = cards.at(currentCard).gameName;
  additionaNameLabel->text = cards[currentCard].additionalLabel;
}

}  // namespace game
