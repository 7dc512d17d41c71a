#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/maths.h"
#include "engine/base/rotation.h"
#include "engine/scene/object_list.h"
#include "engine/scene/ref.h"

namespace engine {

class Component;
class Scene;

/// Whether a search also looks at inactive objects.
enum class Inactive { Skip, Include };

/// Which pose an object keeps when it gets a new parent.
enum class Keep { WorldPose, LocalPose };

/// A node of a scene: a name, a pose, ordered children, and the components that make it something.
class Object final : public Entity {
 public:
  static constexpr size_t kCacheLine = 64;
  /// A walk over more objects than this reads beyond the cache beside each core (an object and two components take
  /// about 600 bytes), and gains by asking for them ahead.
  static constexpr size_t kFarReaching = 512;

  /// An empty, active object, under `parent` or else at the root of the active scene.
  static Ref<Object> Create(std::string name, Ref<Object> parent = nullptr);
  ~Object() override;

  const std::string& Name() const { return name; }
  void SetName(std::string newName) { name = std::move(newName); }
  /// "Untagged" unless set.
  const std::string& Tag() const { return tag; }
  void SetTag(std::string newTag) { tag = std::move(newTag); }
  int Layer() const { return layer; }
  void SetLayer(int newLayer) { layer = newLayer; }
  /// The names from the root down, as in "/Room/Shelf/Jar".
  std::string Path() const;
  std::string Whereabouts() const override;

  /// The object's own flag. It takes part in the game only while its ancestors are active too.
  bool IsActive() const { return active; }
  bool IsActiveInHierarchy() const { return activeInHierarchy; }
  /// The create, enable and disable hooks that follow from this run before it returns.
  void SetActive(bool on);

  // Hierarchy

  Ref<Scene> GetScene() const;
  Ref<Object> Parent() const { return parent; }
  Ref<Object> Root() const;
  /// Appends this as the last child; none makes it a root. Does nothing when `newParent` already is the parent.
  void SetParent(Ref<Object> newParent, Keep keep = Keep::WorldPose);
  /// True for `ancestor` itself too.
  bool IsWithin(const Object& ancestor) const;

  int ChildCount() const { return children.Count(); }
  /// A fault past the end.
  Ref<Object> Child(int index) const { return children.At(index); }
  /// A copy, so children may be moved or destroyed while it is walked.
  std::vector<Ref<Object>> Children() const { return {children.begin(), children.end()}; }
  /// The child of that name, active or not; "Shelf/Jar" goes further down.
  Ref<Object> FindChild(std::string_view path) const;

  int SiblingIndex() const;
  /// An index out of range makes it the last.
  void SetSiblingIndex(int index);
  /// Its place in a walk through all loaded scenes that meets parents before their children.
  int Rank() const {
    if (ranksAreStale) RankAll();
    return rank;
  }

  /// Visits this object and all below it, parents first. `visit` must not change the hierarchy.
  template <class Visit>
  void Walk(Visit&& visit, Inactive inactive = Inactive::Include) {
    visit(*this);
    for (Object* child : children) {
      if (child->active || inactive == Inactive::Include) child->Walk(visit, inactive);
    }
  }

  /// Lets the whole tree that this belongs to survive scene loads.
  void KeepAcrossLoads();

  // Pose. "Local" is relative to the parent; the others are in world space. Angles are in degrees.

  Vec3 LocalPosition() const { return localPosition; }
  Rotation LocalRotation() const { return localRotation; }
  Vec3 LocalAngles() const { return localRotation.Angles(); }
  Vec3 LocalScale() const { return localScale; }
  void SetLocalPosition(Vec3 position) {
    localPosition = position;
    // A root's pose is its local one, whose last column is the position alone: it moves in place, as the pose would
    // be made afresh.
    if (poseIsStale || parent) return MarkPoseStale();
    localToWorld[3] = Vec4(position, 1);
    if (!children.IsEmpty()) MarkChildrenStale();
  }
  void SetLocalRotation(Rotation rotation);
  void SetLocalAngles(Vec3 degrees) { SetLocalRotation(Rotation::Euler(degrees)); }
  void SetLocalScale(Vec3 scale);

  Vec3 Position() const { return LocalToWorld()[3]; }
  Rotation WorldRotation() const;
  Vec3 Angles() const { return WorldRotation().Angles(); }
  Vec3 WorldScale() const;
  void SetPosition(Vec3 position);
  void SetRotation(Rotation rotation);
  void SetAngles(Vec3 degrees) { SetRotation(Rotation::Euler(degrees)); }

  void Move(Vec3 worldOffset) { SetPosition(Position() + worldOffset); }
  /// Turns about the object's own axes.
  void Rotate(Vec3 degrees) { SetLocalRotation(localRotation * Rotation::Euler(degrees)); }

  /// Asks the processor for the part of this object that a frame reads, ahead of a walk that is coming to it.
  void Prefetch() const {
    // From the layer to the children's count, at most three lines, wherever the object begins within a line.
    const auto* const from = reinterpret_cast<const char*>(&layer);
    __builtin_prefetch(from);
    __builtin_prefetch(from + kCacheLine);
    __builtin_prefetch(reinterpret_cast<const char*>(&children) + sizeof(int) - 1);
  }

  const Mat4& LocalToWorld() const {
    if (poseIsStale) RefreshPose();
    return localToWorld;
  }
  Vec3 ToWorld(Vec3 localPoint) const { return LocalToWorld() * Vec4(localPoint, 1); }
  /// On an axis that a scale of 0 has flattened, the answer is that of `fallback`.
  Vec3 ToLocal(Vec3 worldPoint, Vec3 fallback = Vec3(0)) const;

  // Components. T may also be a base class or an interface.

  /// On an active object the component's create and enable hooks run before this returns.
  template <class T>
  Ref<T> Add() {
    auto component = std::make_unique<T>();
    const Ref<T> added = component.get();
    Attach(std::move(component), T::template FarewellsOf<T>());
    return added;
  }
  /// `ownFarewells` tells which hooks of taking down its class has of its own (Component::Farewell).
  void Attach(std::unique_ptr<Component> component, uint8_t ownFarewells = 0xff);
  int ComponentCount() const { return static_cast<int>(components.size()); }
  Component& ComponentAt(int index) const { return *components.at(index); }

  /// The first of that type, or none.
  template <class T>
  Ref<T> Get() const {
    for (const auto& component : components) {
      if (T* match = dynamic_cast<T*>(component.get())) return match;
    }
    return nullptr;
  }

  template <class T>
  Ref<T> GetOrAdd() {
    const Ref<T> present = Get<T>();
    return present ? present : Add<T>();
  }

  template <class T>
  std::vector<Ref<T>> GetAll() const {
    std::vector<Ref<T>> found;
    Collect(found);
    return found;
  }

  /// Searches this object, then those below it in hierarchy order.
  template <class T>
  Ref<T> GetInChildren(Inactive inactive = Inactive::Skip) const {
    Ref<T> found = Get<T>();
    for (auto child = children.begin(); !found && child != children.end(); ++child) {
      if ((*child)->active || inactive == Inactive::Include) found = (*child)->GetInChildren<T>(inactive);
    }
    return found;
  }

  template <class T>
  std::vector<Ref<T>> GetAllInChildren(Inactive inactive = Inactive::Skip) {
    std::vector<Ref<T>> found;
    Walk([&](const Object& object) { object.Collect(found); }, inactive);
    return found;
  }

  /// Searches this object, then its ancestors.
  template <class T>
  Ref<T> GetInParents(Inactive inactive = Inactive::Include) const {
    const Ref<T> found = activeInHierarchy || inactive == Inactive::Include ? Get<T>() : nullptr;
    return found || !parent ? found : parent->GetInParents<T>(inactive);
  }

  /// Asks the processor for what a walk over many objects reads of this one, whole, ahead of the walk. Each stage reads
  /// what the one before asked for, so a walk asks for them a few objects apart: 0, the object; 1, its list of
  /// components; 2, the components.
  void PrefetchForWalk(int stage) const {
    const auto* const start = reinterpret_cast<const char*>(this);
    if (stage == 0) {
      for (size_t at = 0; at < sizeof(Object); at += kCacheLine) __builtin_prefetch(start + at);
      __builtin_prefetch(start + sizeof(Object) - 1);
    } else if (stage == 1) {
      __builtin_prefetch(components.data());
    } else {
      // Two lines of each, which its flags and what its destructor reads may reach, wherever it begins; counted as an
      // address, since a small component ends before the second.
      for (const auto& component : components) {
        const auto at = reinterpret_cast<uintptr_t>(component.get());
        __builtin_prefetch(component.get());
        __builtin_prefetch(reinterpret_cast<const void*>(at + kCacheLine));
      }
    }
  }

 private:
  friend class Lifecycle;
  friend class ObjectList;
  friend class Scene;

  explicit Object(std::string name);

  template <class T>
  void Collect(std::vector<Ref<T>>& found) const {
    for (const auto& component : components) {
      if (T* match = dynamic_cast<T*>(component.get())) found.emplace_back(match);
    }
  }

  ObjectList& Siblings() const;
  void Link(Object* newParent, Scene& newScene);
  void Unlink();
  static void RankAll();
  /// A turn as it looks through the negative scales of this object and its ancestors.
  Rotation Mirrored(const Rotation& rotation) const;
  Vec3 InheritedScale() const;
  void KeepWorldScale(Vec3 scale);
  void MarkPoseStale() {
    // Below a stale object everything is stale already.
    if (poseIsStale) return;
    poseIsStale = true;
    if (!children.IsEmpty()) MarkChildrenStale();
  }
  void MarkChildrenStale();
  void RefreshPose() const;

  static inline bool ranksAreStale = true;
  /// Counts the components attached and the objects placed anywhere, so that a walk can tell whether any came since.
  static inline uint64_t joinings = 0;
  static constexpr size_t kNowhere = ~size_t{0};

  // What every frame reads and writes of a moving object that is drawn comes first, in as few cache lines as it fits:
  // drawing reads from the layer to the stale mark, two lines wherever the heap places the object. Moving a root object
  // writes the pose's last column and the position, and reads the stale mark, the parent and the children's count,
  // which follow at once.
  int layer = 0;
  int rank = 0;
  mutable Mat4 localToWorld{1};
  mutable bool poseIsStale = true;
  bool active = true;
  bool activeInHierarchy = false;
  bool doomed = false;
  Vec3 localPosition{0};
  Object* parent = nullptr;
  /// Owned, as a scene owns its roots; Lifecycle takes them over when they are destroyed.
  ObjectList children;
  // What the walks of taking down read of every object follows the children at once, so that from the children to the
  // components it lies in three cache lines wherever the object begins.
  bool dying = false;
  Scene* scene = nullptr;
  /// Where it stands among its siblings, for them.
  size_t place = kNowhere;
  std::vector<std::unique_ptr<Component>> components;

  Vec3 localScale{1};
  Rotation localRotation;
  std::string name;
  std::string tag = "Untagged";
};

/// Destroy an object with all below it, or a single component. All do nothing when the target is none.
/// Until the frame's end the target is still in its place and is still found.
void Destroy(const AnyRef& target);
void DestroyNow(const AnyRef& target);
void DestroyAfter(const AnyRef& target, float scaledSeconds);

}  // namespace engine
