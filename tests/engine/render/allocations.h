#pragma once

#include <functional>

namespace support {

/// How often this thread takes memory from the heap while `code` runs.
int AllocationsDuring(const std::function<void()>& code);

}  // namespace support
