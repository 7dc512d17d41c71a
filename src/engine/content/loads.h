#pragma once

#include "engine/content/assets.h"
#include "engine/scene/object.h"
#include "engine/scene/routine.h"

namespace engine {

// Asynchronous loads end on a later frame, in the order in which they were asked for. What they give is counted by its
// holders: an asset is released by dropping the pointer.

/// A load under way. `co_await` it, or poll it.
template <class Result>
class Loading {
 public:
  /// Whether this stands for a load at all.
  explicit operator bool() const { return outcome != nullptr; }
  bool IsDone() const { return outcome && outcome->has_value(); }
  /// None until it is done, and when it failed.
  Result Get() const { return outcome ? outcome->value_or(Result()) : Result(); }

  Pause operator co_await() const {
    return Until([self = *this] { return !self || self.IsDone(); });
  }

  std::shared_ptr<std::optional<Result>> outcome;
};

namespace detail {
/// `prepare` is asked each frame until it says yes; then `finish` runs.
void QueueLoad(std::function<bool()> prepare, std::function<void()> finish);
/// With a null `pointer` the address is a template's.
std::string ReadAddress(const Type* pointer, const Node& node);
}  // namespace detail

/// `done` gets null when the load fails, and is not called when `owner` has been destroyed meanwhile.
template <class T>
Loading<std::shared_ptr<T>> LoadAsset(const std::string& address, const Entity* owner = nullptr,
                                      std::function<void(std::shared_ptr<T>)> done = {}) {
  Loading<std::shared_ptr<T>> loading{std::make_shared<std::optional<std::shared_ptr<T>>>()};
  const std::shared_ptr<T> asset = FindAsset<T>(address);
  detail::QueueLoad([asset] { return !asset || asset->Prepare(); },
                    [loading, asset, owner = AnyRef(owner), done = std::move(done)] {
                      *loading.outcome = asset;
                      if (owner && done) done(asset);
                    });
  return loading;
}

/// Gives the dormant template, ready for Instantiate; none when the load fails.
Loading<Ref<Object>> LoadTemplate(const std::string& address, const Entity* owner = nullptr,
                                  std::function<void(Ref<Object>)> done = {});

/// The address of an asset that is loaded when it is needed, not with the scene. Scenes write it as the address.
template <class T>
struct AssetAddress {
  bool IsSet() const { return !address.empty(); }
  bool operator==(const AssetAddress&) const = default;

  static void Describe(Type& type) {
    type.read = [](void* value, const Node& node, Reader&) {
      const Type* pointer = nullptr;
      if constexpr (!std::is_same_v<T, Object>) pointer = &TypeOf<std::shared_ptr<T>>();
      static_cast<AssetAddress*>(value)->address = detail::ReadAddress(pointer, node);
    };
  }

  std::string address;
};
using TemplateAddress = AssetAddress<Object>;

/// Every template that a TemplateAddress read in this run has named.
const std::vector<std::string>& AddressedTemplates();

/// How loads and scene changes are timed.
class LoadPace {
 public:
  /// Every load takes the same number of frames, however slow the disk, so that a seeded run repeats exactly.
  static void SetRepeatable(bool on);
  static bool IsRepeatable();
  static constexpr int kRepeatableFrames = 2;
};

/// Ends the loads that are ready; once a frame.
void FinishLoads();

}  // namespace engine
