/*
 * Turns requests to load or unload scenes into work that is done later, from the front of one
 * queue. Ask queues a request and, for a load, sets up the reading of its nodes. CarryOutRequests
 * takes requests off the front once they are read and not held, and Activate builds the new scene,
 * closes the old ones for a single load, opens it and emits the signals. A SceneRequest shares its
 * state with the queue, so a caller can hold it back beforehand and still see it end afterwards.
 */
#include "engine/scene/scenes.h"

#include <fmt/core.h>

#include <future>

#include "engine/base/log.h"
#include "engine/base/per_run.h"
#include "engine/content/expansion.h"
#include "engine/content/loads.h"
#include "engine/content/scene_builder.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/time.h"

namespace engine {

struct SceneRequest::State {
  // A request outside the background counts as read one frame on, and Activate then waits for
  // whatever reading is left. At a repeatable pace the frame count alone decides, and that test
  // must come before the future is asked, because a deferred one never reports ready. An unload
  // has no valid future to ask; it is not in the background, so it returns early.
  bool IsRead() const {
    const int64_t frames = Time::Frame() - askedInFrame;
    if (!inBackground) return frames > 0;
    if (LoadPace::IsRepeatable()) return frames >= LoadPace::kRepeatableFrames;
    return frames > 0 && objects.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
  }

  // Ask fills the first four fields by position, so their order matters.
  std::string name;
  /// None for an unload.
  std::optional<LoadMode> mode;
  bool inBackground = false;
  int64_t askedInFrame = 0;
  std::future<std::vector<Node>> objects;
  bool held = false;
  bool done = false;
};

namespace {

struct Director {
  std::deque<std::shared_ptr<SceneRequest::State>> requests;
  Signal<const std::string&, const std::string&> activeChanged;
  Signal<const std::string&, LoadMode> loaded;
  Signal<const std::string&> unloaded;
};

PerRun<Director> director;

// May run on another thread, so it holds its own share of the content. What it throws is kept in
// the future and comes out of get() in Activate.
std::vector<Node> ReadScene(const std::shared_ptr<const Content>& content, const std::string& name) {
  const std::optional<std::string> path = content->ScenePath(name);
  if (!path) throw ContentError(fmt::format("there is no scene \"{}\"", name));
  return ExpandScene(*content, *path);
}

}  // namespace

bool SceneRequest::IsDone() const { return !state || state->done; }

// Goes from 0 straight to kHeldProgress once read, and to 1 when done; there are no steps between.
float SceneRequest::Progress() const { return IsDone() ? 1 : state->IsRead() ? kHeldProgress : 0; }

void SceneRequest::AllowActivation(bool allow) const {
  if (state) state->held = !allow;
}

Pause SceneRequest::operator co_await() const {
  return Until([self = *this] { return self.IsDone(); });
}

bool Scenes::Exists(std::string_view name) { return Content::Current().ScenePath(name).has_value(); }
void Scenes::Load(const std::string& name, LoadMode mode) { Ask(name, mode, false); }
SceneRequest Scenes::LoadAsync(const std::string& name, LoadMode mode) { return Ask(name, mode, true); }
SceneRequest Scenes::Unload(const std::string& name) { return Ask(name, std::nullopt, false); }

// The name is taken by value because the routine's frame must keep it across the wait. If the load
// fails and no other scene has that name, Find gives none and SetActive changes nothing.
Routine Scenes::AddAndActivate(std::string name) {
  co_await LoadAsync(name, LoadMode::Additive);
  SetActive(Find(name));
}
bool Scenes::IsBusy() { return !director->requests.empty(); }

Signal<const std::string&, const std::string&>& Scenes::ActiveChanged() { return director->activeChanged; }
Signal<const std::string&, LoadMode>& Scenes::SceneLoaded() { return director->loaded; }
Signal<const std::string&>& Scenes::SceneUnloaded() { return director->unloaded; }

std::vector<Ref<Scene>> Scenes::Loaded() {
  std::vector<Ref<Scene>> loaded = Scene::All();
  // Scene::All ends with the lasting scene even when nothing else is loaded, so there is one to
  // drop.
  loaded.pop_back();
  return loaded;
}

Ref<Scene> Scenes::Find(std::string_view name) {
  for (const Ref<Scene>& scene : Loaded()) {
    if (scene->Name() == name) return scene;
  }
  return nullptr;
}

bool Scenes::SetActive(Ref<Scene> scene) {
  if (!scene) return false;
  const Scene& previous = Scene::Active();
  Scene::MakeActive(*scene);
  if (&previous != scene.Get()) ActiveChanged().Emit(previous.Name(), scene->Name());
  return true;
}

SceneRequest Scenes::Ask(const std::string& name, std::optional<LoadMode> mode, bool inBackground) {
  if (mode == LoadMode::Single) {
    // The assignment marks held requests as done, which lets those who await them go on, and picks
    // them for removal at once. With A held and B not, asking for C leaves B, then C.
    std::erase_if(director->requests, [](const auto& earlier) { return earlier->done = earlier->held; });
  }
  SceneRequest request;
  request.state = std::make_shared<SceneRequest::State>(SceneRequest::State{name, mode, inBackground, Time::Frame()});
  if (mode) {
    // Deferred reading happens inside get(), on the thread that activates the scene.
    const auto launch = LoadPace::IsRepeatable() ? std::launch::deferred : std::launch::async;
    request.state->objects = std::async(launch, ReadScene, Content::Shared(), name);
  }
  director->requests.push_back(request.state);
  return request;
}

void Scenes::CarryOutRequests() {
  auto& requests = director->requests;
  // Only the front is tested, so a request that is held or still being read keeps back those
  // behind it.
  while (!requests.empty() && requests.front()->IsRead() && !requests.front()->held) {
    // This share keeps the state alive once it is popped. It leaves the queue before any hook
    // runs, since hooks may queue more.
    const std::shared_ptr<SceneRequest::State> request = requests.front();
    requests.pop_front();
    if (request->mode) {
      Guarded(nullptr, fmt::format("the scene \"{}\"", request->name), [&] { Activate(*request); });
    } else if (const Ref<Scene> scene = Find(request->name)) {
      // Asked before Close, which hands the active role to another scene.
      const bool wasActive = scene.Get() == &Scene::Active();
      Close(scene);
      if (wasActive) ActiveChanged().Emit(request->name, Scene::Active().Name());
    }
    // Reached after a failed load too, since Guarded catches the fault; otherwise an awaiting
    // routine would never go on.
    request->done = true;
  }
}

void Scenes::Activate(SceneRequest::State& request) {
  auto scene = std::make_unique<Scene>(request.name);
  // get() rethrows what reading threw. Nothing has been closed by then, so a failure here leaves
  // the old scenes as they were.
  BuildObjects(*scene, request.objects.get());

  const bool single = request.mode == LoadMode::Single;
  // A copy, because the name it comes from goes with its scene in the loop below.
  const std::string previous = ActiveName();
  while (single && !Loaded().empty()) Close(Loaded().front());
  Scene::Open(std::move(scene), single);
  // A log then tells how far a player got.
  LogInfo("The scene \"{}\" is open", request.name);
  if (single) ActiveChanged().Emit(previous, request.name);
  SceneLoaded().Emit(request.name, single ? LoadMode::Single : LoadMode::Additive);
}

void Scenes::Close(Ref<Scene> scene) {
  // Copied for the same reason: the signal goes out after the scene has been closed.
  const std::string name = scene->Name();
  Scene::Close(*scene);
  // The unnamed scene that Active opens for want of another closes without a signal.
  if (!name.empty()) SceneUnloaded().Emit(name);
}

void Scenes::CloseEverything() {
  director->requests.clear();
  // The roots of every scene at once, so that every disable hook runs before the first destroy hook. Destroy hooks may
  // leave new objects behind.
  while (Lifecycle::DestroyRootsOf(Scene::All())) continue;
}

}  // namespace engine
