#pragma once

#include "core/game.h"

namespace game {

class TqUiPanel;

/// The pause menu's options: music, effects, the log-ins and the support mail.
class OptionsControllerMobile : public Component, public Single<OptionsControllerMobile> {
 public:
  Ref<TqUiPanel> optionsPanel;
  /// An "off" button turns the sound off, and so is the one shown while it is on.
  Ref<Object> musicOffButton, musicOnButton, sfxOffButton, sfxOnButton;
  Ref<Button> fbLog;
  Ref<Text> fbConnectText;
  std::string fbConnectedString = "Connected", fbConnectedLocalizationString;
  std::string fbConnectString = "Connect", fbConnectLocalizationString;
  /// Of the support mail.
  std::string email, subject, body;

  /// Applies the profile's volumes.
  void LoadOptionsSettings() const;
  void OpenOptions();
  void CloseOptions() const;

  void TurnOnMusic() const { ChooseMusic(true); }
  void TurnOffMusic() const { ChooseMusic(false); }
  void TurnOnSfx() const { ChooseEffects(true); }
  void TurnOffSfx() const { ChooseEffects(false); }

  /// Refreshes the log-in button.
  void CheckFacebookLogin() const;
  static void FacebookLogin();
  void GooglePlayLogin();
  void Support() const { SendEmail(); }
  void SendEmail() const;
  static std::string MyEscapeURL(const std::string& url);

 private:
  void OnCreate() override;
  Routine LoadWhenReady();
  void ApplyMusic(bool on) const;
  void ApplyEffects(bool on) const;
  void ChooseMusic(bool on) const;
  void ChooseEffects(bool on) const;
  void ShowLogIn(bool loggedIn) const;
};

}  // namespace game
