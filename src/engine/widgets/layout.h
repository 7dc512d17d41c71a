#pragma once

#include "engine/text/lettering.h"
#include "engine/widgets/widget.h"

namespace engine {

/// Brings every canvas, layout and scroll view up to date. The frame does this before drawing; call it when the
/// outcome is needed sooner.
void LayOutWidgets();

/// A component that sizes its own widget or places those in it. Inner ones are arranged before outer ones.
class Arranger : public Component {
 public:
  virtual void Arrange() = 0;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  RosterPlace arrangerPlace;
};

/// Places its active child widgets in sibling order: rightwards in a row, downwards in a column, row by row in a grid.
/// It leaves them alone until one comes, goes, moves up the order or changes size.
class Layout : public Arranger {
 public:
  enum class Kind { Row, Column, Grid };

  Kind kind = Kind::Row;
  Vec2 spacing{0};
  /// Left, bottom, right, top.
  Vec4 padding{0};
  Alignment align = Alignment::Center;
  /// Of a grid; 0 for as many as fit.
  int columns = 0;
  /// Sizes the children, if set. A grid's cells are otherwise as large as its largest child.
  std::optional<Vec2> cellSize;

  /// The room that the children take, with the padding.
  Vec2 ContentSize() const {
    return Flow([](Widget&, const Rect&) {}) + Padding();
  }
  void Arrange() override;

 private:
  /// Visits each child with its cell, measured from the top left of all cells, and gives their joint size.
  template <class Visit>
  Vec2 Flow(Visit visit) const;
  template <class Visit>
  void ForEachChild(Visit visit) const;
  Vec2 Padding() const { return {padding[0] + padding[2], padding[1] + padding[3]}; }

  size_t arrangedFor = 0;
};

/// Sizes its widget to its layout's content, or else to its text or picture.
class SizeToContent : public Arranger {
 public:
  bool width = false, height = true;

  void Arrange() override;
};

/// Keeps its widget at a ratio of width to height, as large as fits in its parent or as small as covers it.
class AspectFitter : public Arranger {
 public:
  enum class Mode { FitInParent, CoverParent };

  Mode mode = Mode::FitInParent;
  float aspectRatio = 1;

  void Arrange() override;
};

}  // namespace engine
