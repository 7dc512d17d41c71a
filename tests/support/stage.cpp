/*
 * Keeps a run going on inline files.
 */
#include "support/stage.h"

namespace support {

Stage::Stage(std::map<std::string, std::string> files)
    : content(std::make_shared<engine::Content>("", std::move(files))) {
  Restart();
}

void Stage::Restart() {
  // The old run ends before the new one is built on the same folders.
  run.reset();
  run.emplace(engine::Run::Options{
      .content = content, .roots = {folder.path / "data", folder.path / "application", folder.path / "documents"}});
}

}  // namespace support
