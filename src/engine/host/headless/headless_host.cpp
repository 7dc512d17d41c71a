/*
 * Supplies the parts of the display-less host that need more than a line: pictures drawn in
 * software at the window's `size`, and events handed over from a queue.
 */
#include "engine/host/headless/headless_host.h"

#include "engine/host/headless/rasteriser.h"

namespace engine {

std::vector<Resolution> HeadlessWindow::Resolutions() const {
  return {{1024, 768}, {1280, 720}, {1600, 900}, {1920, 1080}};
}

void HeadlessWindow::SetResolution(Resolution newSize, bool newFullScreen) {
  requestedSize = newSize;
  fullScreen = newFullScreen;
}

Bitmap HeadlessWindow::Capture(const Drawing& drawing) { return Rasterise(drawing, size.width, size.height); }

std::span<const HostEvent> HeadlessHost::PollEvents() {
  // Swapping keeps the returned span intact while new events are posted.
  delivered.clear();
  delivered.swap(posted);
  return delivered;
}

bool HeadlessHost::OpenLink(const std::string& url) {
  openedLinks.push_back(url);
  return true;
}

}  // namespace engine
