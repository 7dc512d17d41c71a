/*
 * Keeps the options panel, the profile and the audio manager in step. LoadOptionsSettings applies
 * the stored volumes once a profile and an audio manager exist, and again when the profile is
 * replaced. A press on a sound button goes through ChooseMusic or ChooseEffects, which apply the
 * change, write it to the profile and save. The log-in button is refreshed by CheckFacebookLogin
 * after a log-in or a load, and by ShowLogIn when the panel opens.
 */
#include "ui/menus/options_controller_mobile.h"

#include "core/localization/localization_manager.h"
#include "core/localization/text_object.h"
#include "core/profile/facebook_connection.h"
#include "core/profile/xml_loader.h"
#include "core/profile/xml_saver.h"
#include "engine/base/percent_encoding.h"
#include "engine/services/game_service.h"
#include "engine/services/links.h"
#include "engine/widgets/control.h"
#include "engine/widgets/text.h"
#include "story/audio/audio_manager_mobile.h"
#include "ui/widgets/tq_ui_panel.h"

namespace game {

DESCRIBE(OptionsControllerMobile, Component,
         FIELDS(optionsPanel, musicOffButton, musicOnButton, sfxOffButton, sfxOnButton, fbLog, fbConnectText,
                fbConnectedString, fbConnectedLocalizationString, fbConnectString, fbConnectLocalizationString, email,
                subject, body),
         ACTIONS(CloseOptions, TurnOnMusic, TurnOffMusic, TurnOnSfx, TurnOffSfx, FacebookLogin, GooglePlayLogin,
                 Support));

void OptionsControllerMobile::OnCreate() {
  if (!ClaimInstance(SecondCopy::DestroyComponent)) return;
  FacebookConnection::loggedIn->Connect(this, [this] { CheckFacebookLogin(); });
  XmlLoader::profileReplaced->Connect(this, [this] { LoadOptionsSettings(); });
  StartRoutine(LoadWhenReady());
}

Routine OptionsControllerMobile::LoadWhenReady() {
  // Loading before the audio manager exists would set the buttons but leave the volumes unapplied.
  co_await Until([] { return XmlLoader::profile && AudioManagerMobile::Instance(); });
  LoadOptionsSettings();
}

void OptionsControllerMobile::LoadOptionsSettings() const {
  if (!XmlLoader::profile) return;
  // Only exactly 1 counts as on: a stored 0.5 would show the sound as off and set the volume to 0.
  ApplyMusic(XmlLoader::profile->MusicVolume == 1);
  // The interface too: after a new game or another saved copy its sounds would stay as they were until a restart.
  ApplyEffects(XmlLoader::profile->EffectsVolume == 1);
  CheckFacebookLogin();
}

void OptionsControllerMobile::ApplyMusic(bool on) const {
  musicOffButton->SetActive(on);
  musicOnButton->SetActive(!on);
  if (AudioManagerMobile::Instance())
    AudioManagerMobile::Instance()->SetVolumeToSource(AudioSourceType::MUSIC, on ? 1 : 0);
}

void OptionsControllerMobile::ApplyEffects(bool on) const {
  sfxOffButton->SetActive(on);
  sfxOnButton->SetActive(!on);
  if (!AudioManagerMobile::Instance()) return;
  // One switch and one stored volume cover these three channels; music has its own.
  for (const AudioSourceType channel : {AudioSourceType::UI, AudioSourceType::SFX, AudioSourceType::AMBIENT}) {
    AudioManagerMobile::Instance()->SetVolumeToSource(channel, on ? 1 : 0);
  }
}

void OptionsControllerMobile::ChooseMusic(bool on) const {
  ApplyMusic(on);
  // Stores 1 or 0, the values that LoadOptionsSettings tells apart. A profile must be loaded by
  // now.
  XmlLoader::profile->MusicVolume = on ? 1 : 0;
  XmlSaver::Save();
}

void OptionsControllerMobile::ChooseEffects(bool on) const {
  ApplyEffects(on);
  XmlLoader::profile->EffectsVolume = on ? 1 : 0;
  XmlSaver::Save();
}

void OptionsControllerMobile::OpenOptions() {
  optionsPanel->OpenPanel();
  // Without a label the panel still opens, but the log-in button is left as it was.
  if (!fbConnectText) return;
  fbConnectText->Owner().GetOrAdd<TextObject>();
  ShowLogIn(Social::Get().IsLoggedIn());
  // The panel can be opened many times. Unless this object's listener is removed first, one press
  // would start several log-ins.
  fbLog->onClick.RemoveListeners(this);
  if (!Social::Get().IsLoggedIn()) fbLog->onClick.AddListener(this, FacebookLogin);
}

void OptionsControllerMobile::CloseOptions() const { optionsPanel->ClosePanel(); }

// Without a localization table the button offers the log-in, as it does to a player who is not logged in.
// It sets the label's text only; the key is set when the panel opens.
void OptionsControllerMobile::CheckFacebookLogin() const {
  if (!fbConnectText) return;
  const bool loggedIn = Social::Get().IsLoggedIn() && LocalizationManager::Instance();
  fbConnectText->text = loggedIn ? Localized(fbConnectedLocalizationString, fbConnectedString)
                                 : Localized(fbConnectLocalizationString, fbConnectString);
  fbLog->SetEnabled(!loggedIn);
}

void OptionsControllerMobile::ShowLogIn(bool loggedIn) const {
  if (!fbConnectText) return;
  // The key and its text are picked by the same flag, so they cannot disagree.
  const std::string& key = loggedIn ? fbConnectedLocalizationString : fbConnectLocalizationString;
  SetLocalizedText(*fbConnectText, key, Localized(key, loggedIn ? fbConnectedString : fbConnectString));
  fbLog->SetEnabled(!loggedIn);
}

void OptionsControllerMobile::FacebookLogin() { FacebookConnection::Instance()->FacebookLogin(); }

void OptionsControllerMobile::GooglePlayLogin() {
  if (GameService::Get().IsAuthenticated()) return;
  // The outcome is only logged; no button or profile field changes with it.
  GameService::Get().Authenticate(
      {this, [](bool success) { LogInfo("{}", success ? "Signed in to google play" : "Google play failed"); }});
}

void OptionsControllerMobile::SendEmail() const {
  // The subject and body are encoded because a bare & would end the field and begin another;
  // encoded, it becomes %26. The address goes in as it stands.
  OpenLink(fmt::format("mailto:{}?subject={}&body={}", email, MyEscapeURL(subject), MyEscapeURL(body)));
}

std::string OptionsControllerMobile::MyEscapeURL(const std::string& url) { return PercentEncode(url); }

}  // namespace game
