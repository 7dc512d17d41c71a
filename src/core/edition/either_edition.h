// Chores that go to the desktop game manager when there is one, else to the mobile one. With neither, nothing happens.
#pragma once

#include "core/edition/desktop_game.h"

namespace game::edition {

inline bool IsDesktop() { return static_cast<bool>(DesktopGame::Current()); }

/// With both fades.
void LoadScene(const std::string& sceneName);
void LoadSceneAdditive(const std::string& sceneName);
void UnloadScene(const std::string& sceneName);
/// Until the end of this frame the object is still there to be counted.
void DestroyAtEndOfFrame(Ref<Object> obj);

/// Null with neither manager.
HiddenObjectVisit* ActiveHoInfo();

}  // namespace game::edition
