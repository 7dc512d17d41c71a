/*
 * Keeps a queue of asynchronous loads and ends them in order, once their preparation is done or,
 * in a repeatable run, after a fixed number of frames. LoadTemplate and the header's LoadAsset
 * both go through QueueLoad, and FinishLoads takes from the front, so a slow load holds back those
 * behind it. The result reaches the caller through the outcome that the Loading shares with the
 * queued finish step.
 */
#include "engine/content/loads.h"

#include <future>

#include "engine/base/lists.h"
#include "engine/base/per_run.h"
#include "engine/content/content.h"
#include "engine/content/expansion.h"
#include "engine/content/templates.h"
#include "engine/scene/fault.h"
#include "engine/scene/time.h"

namespace engine {
namespace {

struct PendingLoad {
  std::function<bool()> prepare;
  std::function<void()> finish;
  int64_t askedInFrame;
};

PerRun<std::deque<PendingLoad>> pending;
PerRun<bool> repeatable;
PerRun<std::vector<std::string>> addressedTemplates;

bool IsReady(const PendingLoad& load) {
  // Asked for in frame 10, a load ends in frame 12 at the earliest when repeatable, otherwise in
  // frame 11.
  const int64_t frames = Time::Frame() - load.askedInFrame;
  // Whatever was not prepared is done on first use, so a repeatable load need not wait for it.
  return *repeatable ? frames >= LoadPace::kRepeatableFrames : frames > 0 && load.prepare();
}

/// Reads a template's files in the background. Its mistakes are reported when it is built.
std::function<bool()> ParseAhead(const std::string& address) {
  const auto parse = [content = Content::Shared(), address] {
    if (const auto path = content->PathOf("templates", address, {".yaml"})) ExpandTemplate(*content, *path);
  };
  const std::shared_future<void> parsed = std::async(*repeatable ? std::launch::deferred : std::launch::async, parse);
  // The status is asked without get(), so a ContentError stays in the future. A deferred task
  // reports deferred, not timeout, and is never started.
  return [parsed] { return parsed.wait_for(std::chrono::seconds(0)) != std::future_status::timeout; };
}

}  // namespace

void LoadPace::SetRepeatable(bool on) { repeatable = on; }
bool LoadPace::IsRepeatable() { return *repeatable; }

void detail::QueueLoad(std::function<bool()> prepare, std::function<void()> finish) {
  // Asked at once so that the work starts in this frame; the answer is not needed yet.
  if (!*repeatable) prepare();
  pending->push_back({std::move(prepare), std::move(finish), Time::Frame()});
}

std::string detail::ReadAddress(const Type* pointer, const Node& node) {
  if (node.IsNull() || node.Text().empty()) return "";
  if (pointer && !OpenAsset(*pointer, node.text)) node.Expected("the address of a " + pointer->element->name);
  if (!pointer && !Content::Current().PathOf("templates", node.text, {".yaml"})) node.Expected("a template's address");
  if (!pointer && !Contains(*addressedTemplates, node.text)) addressedTemplates->push_back(node.text);
  return node.text;
}

const std::vector<std::string>& AddressedTemplates() { return *addressedTemplates; }

Loading<Ref<Object>> LoadTemplate(const std::string& address, const Entity* owner,
                                  std::function<void(Ref<Object>)> done) {
  Loading<Ref<Object>> loading{std::make_shared<std::optional<Ref<Object>>>()};
  detail::QueueLoad(ParseAhead(address), [loading, address, owner = AnyRef(owner), done = std::move(done)] {
    *loading.outcome = FindTemplate(address);
    if (owner && done) done(loading.Get());
  });
  return loading;
}

void FinishLoads() {
  while (!pending->empty() && IsReady(pending->front())) {
    const PendingLoad load = std::move(pending->front());
    // Popped before it runs, since finish may queue further loads. Those were asked for in this
    // frame and so are not ready until a later one.
    pending->pop_front();
    Guarded(nullptr, "a finished load", load.finish);
  }
}

}  // namespace engine
