#pragma once

#include "core/game.h"
#include "engine/content/loads.h"

namespace game {

/// Shows one page at a time, with arrows that wrap around. It returns to the first page whenever it is hidden.
class TqUiListScroll : public Component {
 public:
  struct TqUiField {
    /// When the page, being a button, is tapped.
    EventList onClick;
    Ref<Object> fieldTemplate;
    TemplateAddress fieldTemplateReference;
  };

  std::vector<TqUiField> scrollList;
  Ref<Object> fieldSpawn;
  Ref<Button> left, right;
  Ref<Text> currentPageText, pagesCountText;

  void OnLeftClick() { Turn(-1); }
  void OnRightClick() { Turn(1); }
  void ResetScrollList() { ShowPage(0); }
  void InvokeEvent(int index) const { scrollList.at(index).onClick.Invoke(); }
  static void OpenLink(const std::string& url);

 private:
  void OnStart() override;
  void OnDisable() override;

  void Turn(int pages);
  void ShowPage(int index);
  void LoadField(const TqUiField& field);
  void FieldLoaded(Ref<Object> page);
  void UpdateCurrentPageText() const;

  Ref<Object> activeFieldObject;
  int activeFieldIndex = 0;
  bool fieldLoaded = false;
};

}  // namespace game
