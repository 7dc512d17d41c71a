/*
 * Keeps templates that are built once per run, and makes deep copies of object trees. OpenTemplate
 * expands a file, builds it into a Scene of its own and returns that scene's first root, which
 * later calls reuse. Instantiate runs a fresh Copier and sets the copy's active flag as the last
 * step, once the pose is in place. Copier first duplicates the tree while noting each original
 * with its copy, then redirects references.
 */
#include "engine/content/templates.h"

#include "engine/base/per_run.h"
#include "engine/content/content.h"
#include "engine/content/expansion.h"
#include "engine/content/scene_builder.h"
#include "engine/content/type.h"
#include "engine/scene/fault.h"
#include "engine/scene/scene.h"

namespace engine {
namespace {

PerRun<std::map<std::string, std::unique_ptr<Scene>, std::less<>>> library;

/// Builds the copy inactive, so that no hook runs before all of it exists.
class Copier {
 public:
  Ref<Object> Copy(const Object& original, Ref<Object> parent) {
    const Ref<Object> copy = Object::Create(original.Name(), parent);
    copy->SetActive(false);
    CopyTree(original, *copy);
    // References wait until the whole tree is copied, since one may point to an object that comes
    // later. Those to entities outside the tree are not in copies and stay as they are. Inactive
    // objects are included because the copy itself is still inactive.
    for (const Ref<Component>& component : copy->GetAllInChildren<Component>(Inactive::Include)) {
      TypeOf(*component).ForEachReference(RecordOf(*component), [this](AnyRef& reference) {
        if (const auto inner = copies.find(reference.GetEntity()); inner != copies.end()) reference = inner->second;
      });
    }
    return copy;
  }

 private:
  void CopyTree(const Object& original, Object& copy) {
    copies[&original] = &copy;
    if (!top) top = &copy;
    copy.SetTag(original.Tag());
    copy.SetLayer(original.Layer());
    copy.SetLocalPosition(original.LocalPosition());
    copy.SetLocalRotation(original.LocalRotation());
    copy.SetLocalScale(original.LocalScale());
    for (const Ref<Component>& component : original.GetAll<Component>()) CopyComponent(*component, copy);
    for (const Ref<Object>& child : original.Children()) {
      if (child == top) continue;  // The copy is being made inside its own original.
      const Ref<Object> childCopy = Object::Create(child->Name(), &copy);
      childCopy->SetActive(child->IsActive());
      CopyTree(*child, *childCopy);
    }
  }

  void CopyComponent(Component& original, Object& owner) {
    const Type& type = TypeOf(original);
    if (!type.create) throw std::logic_error(type.name + " cannot be copied: nothing in the code describes it");
    Component& copy = AddComponent(owner, type);
    copy.SetEnabled(original.Enabled());
    // Both records have the same type and ForEachField visits fields in a fixed order, so the nth
    // value belongs to the nth target.
    std::vector<void*> values;
    type.ForEachField(RecordOf(original), [&](const Field&, void* value) { values.push_back(value); });
    auto value = values.begin();
    type.ForEachField(RecordOf(copy), [&](const Field& field, void* target) {
      if (!field.type->assign) throw std::logic_error(field.type->name + " cannot be copied: nothing describes it");
      field.type->assign(target, *value++);
    });
    copies[&original] = &copy;
  }

  Ref<Object> top;
  std::unordered_map<const Entity*, const Entity*> copies;
};

}  // namespace

Ref<Object> OpenTemplate(std::string_view address) {
  auto known = library->find(address);
  if (known == library->end()) {
    const std::optional<std::string> path = Content::Current().PathOf("templates", address, {".yaml"});
    if (!path) return nullptr;
    const Node root = ExpandTemplate(Content::Current(), *path);
    // Listed before it is read, since templates may refer to each other in a ring.
    known = library->emplace(address, std::make_unique<Scene>(*path)).first;
    // A failed template is taken out again, so the next call retries it instead of returning
    // half-built objects. Map iterators survive the inserts that nested templates make, so known
    // is still valid.
    try {
      BuildObjects(*known->second, std::span(&root, 1));
    } catch (const ContentError&) {
      library->erase(known);
      throw;
    }
  }
  const std::vector<Ref<Object>> roots = known->second->Roots();
  return roots.empty() ? nullptr : roots.front();
}

Ref<Object> FindTemplate(std::string_view address) {
  Ref<Object> root;
  Guarded(nullptr, "a template", [&] { root = OpenTemplate(address); });
  return root;
}

Ref<Object> Instantiate(Ref<Object> original, Ref<Object> parent) {
  // The world position and rotation come from the original, while its local scale is copied
  // unchanged.
  if (!parent) return Instantiate(original, original->Position(), original->WorldRotation());
  const Ref<Object> copy = Copier().Copy(*original, parent);
  copy->SetActive(original->IsActive());
  return copy;
}

Ref<Object> Instantiate(Ref<Object> original, Vec3 position, Rotation rotation, Ref<Object> parent) {
  const Ref<Object> copy = Copier().Copy(*original, parent);
  copy->SetPosition(position);
  copy->SetRotation(rotation);
  copy->SetActive(original->IsActive());
  return copy;
}

}  // namespace engine
