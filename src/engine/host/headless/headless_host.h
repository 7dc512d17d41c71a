#pragma once

#include "engine/host/host.h"

namespace engine {

/// A window that exists only as a size. It draws, in software, when asked for a picture.
class HeadlessWindow : public Window {
 public:
  Resolution size{1280, 720};
  /// What the game last asked for. A request is remembered but leaves `size` alone, which is the test's to choose.
  Resolution requestedSize;
  bool fullScreen = false;
  bool cursorShown = true;
  bool textEntry = false;
  bool keptAwake = false;

  Resolution Size() const override { return size; }
  bool IsFullScreen() const override { return fullScreen; }
  std::vector<Resolution> Resolutions() const override;
  void SetResolution(Resolution newSize, bool newFullScreen) override;
  void ShowCursor(bool shown) override { cursorShown = shown; }
  void SetCursor(const Bitmap*, Vec2) override {}
  void SetTextEntry(bool active) override { textEntry = active; }
  void KeepAwake(bool awake) override { keptAwake = awake; }
  bool IsWatched() const override { return false; }
  void Present(const Drawing&) override {}
  Bitmap Capture(const Drawing& drawing) override;
};

/// A machine without display or sound, whose frames take a fixed time and whose events are posted by code.
class HeadlessHost : public Host {
 public:
  HeadlessWindow window;
  float frameSeconds = 1.0f / 60;
  int memoryMegabytes = 4096;
  std::vector<std::string> openedLinks;
  std::string applicationName;

  /// The documents folder is inside the data folder, so that a run writes nowhere else.
  explicit HeadlessHost(std::filesystem::path dataFolder) : dataFolder(std::move(dataFolder)) {}

  /// The game sees the event in its next frame.
  void Post(HostEvent event) { posted.push_back(std::move(event)); }

  Window& GetWindow() override { return window; }
  bool IsHeadless() const override { return true; }
  float AwaitFrame() override { return frameSeconds; }
  std::span<const HostEvent> PollEvents() override;
  bool OpenLink(const std::string& url) override;
  std::filesystem::path DataFolder() const override { return dataFolder; }
  std::filesystem::path DocumentsFolder() const override { return dataFolder / "Documents"; }
  std::string ApplicationName() const override { return applicationName; }
  int MemoryMegabytes() const override { return memoryMegabytes; }

 private:
  std::filesystem::path dataFolder;
  std::vector<HostEvent> posted;
  std::vector<HostEvent> delivered;
};

}  // namespace engine
