#pragma once

#include <stdexcept>

namespace engine {

/// Stored bytes or text that do not hold the record that was expected. The message says what is wrong.
class DamagedRecord : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace engine
