/*
 * Keeps a fixed stock of copies of one template and lends them in turn. `pooledObjects` holds the
 * whole stock, while `objectsInPool` queues the free copies, taken from the front and returned at
 * the back. LoadObjects has to fill both before anything can be borrowed.
 */
#include "ui/lists/scroll_object_pool.h"

namespace game {

DESCRIBE_RECORD(ScrollObjectPool::ObjectLoadInfo, FIELDS(templateObject, templateReference));
DESCRIBE(ScrollObjectPool, Component, FIELDS(poolSize, objectToLoad), ACTIONS(LoadObjects));

void ScrollObjectPool::LoadObjects() {
  for (const Ref<Object>& entry : std::exchange(pooledObjects, {})) Destroy(entry);
  objectsInPool.clear();
  if (objectToLoad.templateObject) return Fill(objectToLoad.templateObject);
  if (!objectToLoad.templateReference.IsSet()) return;
  LoadTemplate(objectToLoad.templateReference.address, this, [this](Ref<Object> loaded) {
    if (!loaded) return LogError("FATAL ERROR: Task Object Failed to Load");
    Fill(loaded);
  });
}

void ScrollObjectPool::Fill(Ref<Object> original) {
  // Counts lent copies too. If two background loads both end here, the second finds the stock full
  // and adds none.
  while (Count(pooledObjects) < poolSize) {
    pooledObjects.push_back(Instantiate(original, &Owner()));
    objectsInPool.push_back(pooledObjects.back());
  }
}

Ref<Object> ScrollObjectPool::GetPoolObject() {
  if (objectsInPool.empty()) return nullptr;
  const Ref<Object> entry = objectsInPool.front();
  objectsInPool.pop_front();
  return entry;
}

void ScrollObjectPool::ReturnPoolObject(Ref<Object> go) {
  if (!go || Contains(objectsInPool, go) || !Contains(pooledObjects, go)) return;
  objectsInPool.push_back(go);
  go->SetParent(&Owner(), Keep::WorldPose);
}

}  // namespace game
