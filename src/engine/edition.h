#pragma once

#include <string>

#include "engine/content/content.h"

namespace engine {

/// One way to launch the game, as the content's editions.yaml describes it.
struct Edition {
  /// Throws ContentError, naming those that exist, when there is no such edition.
  static Edition Named(const Content& content, const std::string& name);
  /// The name of the edition whose folder holds the scene: the one with no folder of its own holds all the others.
  static std::string Owning(const Content& content, const std::string& scene);

  /// Begins a run at the first scene, or else goes straight to `scene`. Throws ContentError when there is none such.
  void Launch(const std::string& scene = "") const;
  /// The scene that this run was asked to go straight to.
  static const std::string& RequestedScene();
  /// Until the shortcut has destroyed its object.
  static bool IsTakingShortcut();

  std::string firstScene;
  /// A template that prepares the game and then loads the requested scene. Without one, that scene is simply loaded.
  std::string shortcut;
  /// The folder under scenes/ that holds this edition's scenes; empty for the edition that has the rest.
  std::string sceneFolder;
  /// See Run::Options.
  bool handheld = false;
};

}  // namespace engine
