/*
 * Switches the game's interface between a normal layout, a hidden-object layout and none, and runs
 * the black fade. SetUI picks the layout from the active scene's name, sets the buttons and leaves
 * the inventory bars to ShowInventory, which also empties a bar that goes out of use. A scene load
 * leaves its mode behind, and ActivateInventoryImages later reads it to decide whether to act. The
 * fades are routines that share one image, so they have to follow each other.
 */
#include "desktop/ui/hud/ui_manager.h"

#include "desktop/ui/map/map_control.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/control.h"
#include "engine/widgets/image.h"
#include "interaction/inventory/tq_slot.h"

namespace game {
namespace {

/// Above every scene's own canvases.
constexpr int kCanvasOrder = 100;

void DestroyChildrenOf(const Ref<Object>& parent) {
  for (const Ref<Object>& child : parent->Children()) Destroy(child);
}

void Show(std::initializer_list<const Ref<Object>*> parts, bool shown) {
  for (const Ref<Object>* part : parts) (*part)->SetActive(shown);
}

/// The picture that a slot shows, which the inventory turns off while its item waits to be revealed.
Ref<Image> PictureOf(const Object& slot) {
  const auto look = slot.Get<TqSlot>();
  return look && look->GetImage() ? look->GetImage() : slot.Get<Image>();
}

}  // namespace

DESCRIBE(UIManager, Component,
         FIELDS(InventoryPicture, InventoryPictureHO, InventoryPictureLeft, InventoryPictureRight, Inventory,
                InventoryHO, SettingsButton, HintButton, HintFluid, SkipButton, PairsButton, MapButton, DiaryButton,
                CollectiblesButton, StrategyButton, InventoryArrowLeft, InventoryArrowRight, blackBar, fadeImage,
                fadeOutDuration, fadeWait, fadeInDuration),
         ACTIONS(SetUI, DestroyInventoryItems, DestroyInventoryHOItems, FadeOut, FadeIn, ActivateInventoryImages));

void UIManager::OnCreate() {
  // A second copy leaves before TakeRole, so the role stays with the first.
  if (!ClaimInstance(SecondCopy::DestroyObject)) return;
  DesktopHud::TakeRole();
  Map = MapControl::Instance();
}

void UIManager::OnEnable() { Scenes::SceneLoaded().Connect(this, &UIManager::OnSceneLoaded); }
void UIManager::OnDisable() { Scenes::SceneLoaded().Disconnect(this); }

void UIManager::OnSceneLoaded(const std::string& /*scene*/, LoadMode mode) {
  loadingMode = mode;
  Get<Canvas>()->SetOrder(kCanvasOrder);
}

void UIManager::SetUI(bool visible) {
  // A scene that lacks a part of the interface keeps what could be switched; it is no reason to stop the game.
  try {
    SwitchUI(visible);
  } catch (const std::exception& error) {
    LogWarning("{} {}", error.what(), Whereabouts());
  }
}

void UIManager::SwitchUI(bool visible) {
  const std::string& scene = Scenes::ActiveName();
  // The scene's name decides: one holding "HO" or "MG" gets the hidden-object layout, so
  // "02_HO_attic" does, while "02_attic" gets the normal one. With `visible` false the name has no
  // say.
  const Layout layout = !visible                                                 ? Layout::None
                        : ContainsText(scene, "HO") || ContainsText(scene, "MG") ? Layout::HiddenObjects
                                                                                 : Layout::Normal;
  const bool normal = layout == Layout::Normal;
  PairsButton->SetActive(layout == Layout::HiddenObjects);
  SkipButton->SetActive(false);
  MapButton->SetActive(normal);
  SettingsButton->SetActive(visible);
  DiaryButton->SetActive(normal);
  StrategyButton->SetActive(normal);
  SetHintButton(visible);
  ShowInventory(layout);
}

void UIManager::SetHintButton(bool enabled) const {
  const Ref<Image> image = HintButton->Get<Image>();
  // The image's state stands for the whole button's. Leaving when it already fits means that a
  // repeated call doesn't enable a button that has been made uninteractable in the meantime.
  if (image->Enabled() == enabled) return;
  image->SetEnabled(enabled);
  HintButton->Child(0)->Get<Image>()->SetEnabled(enabled);
  HintButton->Get<Button>()->SetInteractable(enabled);
  HintButton->Child(1)->SetLocalPosition(Vec3(0));
}

// Entering a layout destroys the contents of the bar it does not use, and None destroys both.
// Parts not named in a case keep their state: InventoryPicture in HiddenObjects, the arrows in
// Normal and None.
void UIManager::ShowInventory(Layout layout) {
  switch (layout) {
    case Layout::HiddenObjects:
      Show({&HintFluid, &InventoryPictureHO, &InventoryPictureLeft, &InventoryPictureRight}, true);
      Show({&InventoryArrowLeft, &InventoryArrowRight, &Inventory}, false);
      CollectiblesButton->SetActive(true);
      DestroyInventoryItems();
      InventoryHO->SetActive(true);
      break;
    case Layout::Normal:
      Show({&HintFluid, &InventoryPicture}, true);
      InventoryPictureHO->SetActive(false);
      Show({&InventoryPictureLeft, &InventoryPictureRight}, true);
      InventoryHO->SetActive(false);
      CollectiblesButton->SetActive(true);
      DestroyInventoryHOItems();
      Inventory->SetActive(true);
      break;
    case Layout::None:
      Show({&HintFluid, &InventoryPictureHO, &InventoryPicture, &InventoryPictureLeft, &InventoryPictureRight,
            &Inventory, &CollectiblesButton},
           false);
      DestroyInventoryItems();
      InventoryHO->SetActive(false);
      DestroyInventoryHOItems();
      break;
  }
}

void UIManager::DestroyInventoryItems() { DestroyChildrenOf(Inventory); }
void UIManager::DestroyInventoryHOItems() { DestroyChildrenOf(InventoryHO); }

void UIManager::ActivateInventoryImages() {
  // Right after a scene was laid over this one, the pictures are still being restored.
  if (loadingMode == LoadMode::Additive) return;
  for (const Ref<Object>& slot : Inventory->Children()) {
    const Ref<Image> picture = PictureOf(*slot);
    if (!picture || picture->Enabled()) continue;
    LogInfo("aktiviraam image");
    picture->SetEnabled(true);
  }
}

// The parameter hides the method FadeIn in this body, so the test reads the flag.
void UIManager::FadeOut(bool FadeIn) {
  if (FadeIn) {
    StartRoutine(FadeOutAndIn());
  } else {
    StartRoutine(FadeTo(1, fadeOutDuration));
  }
}

void UIManager::FadeIn() {
  if (Instance()) StartRoutine(FadeTo(0, fadeInDuration));
}

Routine UIManager::FadeTo(float alpha, float seconds) const {
  const Ref<Image> fade = fadeImage;
  fade->Owner().SetActive(true);
  // The start is taken as the opposite end, not read from the image: a fade to 1 starts at 0, one
  // to 0 starts at 1. A target of 0.5 would start and end at the same value.
  const float from = 1 - alpha;
  co_await Over(seconds, [&](float t) { fade->SetAlpha(Lerp(from, alpha, t)); },
                {.endOfFrame = true, .inclusive = true});
  // After a fade to black the object must stay active, or the black would vanish.
  if (alpha == 0) fade->Owner().SetActive(false);
}

Routine UIManager::FadeOutAndIn() {
  StartRoutine(FadeTo(1, fadeOutDuration));
  // FadeTo runs alongside, so the wait has to include its length. With the defaults the darkening
  // takes 0.2 seconds, black holds for 0.2 and the return begins at 0.4. With a wait shorter than
  // fadeOutDuration, two fades would set the same alpha at once.
  co_await Seconds(fadeWait + fadeOutDuration);
  StartRoutine(FadeTo(0, fadeInDuration));
}

}  // namespace game
