/*
 * Registers the component's enum, record and fields under their names, with no behaviour added.
 */
#include "desktop/progress/launch/apply_loaded_assets.h"

namespace game {

DESCRIBE_ENUM(ApplyLoadedAssets::ObjectType, AudioSource, SpriteRenderer);
DESCRIBE_RECORD(ApplyLoadedAssets::BundlePair, FIELDS(asset, audioSource));
DESCRIBE(ApplyLoadedAssets, Component, FIELDS(objectType, pair));

}  // namespace game
