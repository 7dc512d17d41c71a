#include "support/stage.h"

namespace support {

Stage::Stage(std::map<std::string, std::string> files) {
  run.emplace(engine::Run::Options{.content = std::make_shared<engine::Content>("", std::move(files))});
}

}  // namespace support
