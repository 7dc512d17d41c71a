/*
 * Asks fontconfig for the file of an installed font. The configuration is loaded on the first call
 * and kept for later ones.
 */
#include "engine/text/font_files.h"

#include <fontconfig/fontconfig.h>

namespace engine {
namespace {

template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

}  // namespace

std::string FindFontFile(const std::string& name) {
  static const Owned<FcConfig> config(FcInitLoadConfigAndFonts(), FcConfigDestroy);
  const Owned<FcPattern> wanted(FcNameParse(reinterpret_cast<const FcChar8*>(name.c_str())), FcPatternDestroy);
  const Owned<FcObjectSet> fields(FcObjectSetBuild(FC_FILE, nullptr), FcObjectSetDestroy);
  // Lists only fonts that match the name; FcFontMatch would offer the nearest substitute instead.
  const Owned<FcFontSet> found(FcFontList(config.get(), wanted.get(), fields.get()), FcFontSetDestroy);
  FcChar8* file = nullptr;
  if (!found || found->nfont == 0 || FcPatternGetString(found->fonts[0], FC_FILE, 0, &file) != FcResultMatch) {
    throw std::runtime_error(fmt::format("The font \"{}\" is not installed", name));
  }
  // The characters belong to `found`, so they are copied into the result before it is freed.
  return reinterpret_cast<const char*>(file);
}

}  // namespace engine
