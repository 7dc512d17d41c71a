#include "engine/storage/sample_record.h"
#include "fuzz/seed.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) { return PlantSeed(engine::ToBinary(sample::FullShelf())); }

/// Whatever the bytes, they are refused, or give a record that can be written and read again.
extern "C" int LLVMFuzzerTestOneInput(const char* bytes, size_t size) {
  sample::Shelf shelf;
  try {
    shelf = engine::FromBinary<sample::Shelf>({bytes, size});
  } catch (const engine::DamagedRecord&) {
    return 0;
  }
  // A run of nulls can stand for more rows than a file with every row written out may hold.
  if (shelf.book.pages.size() + shelf.book.marks.size() + shelf.loose.size() + shelf.notes.size() > 1000) return 0;
  const std::string written = engine::ToBinary(shelf);
  if (engine::ToBinary(engine::FromBinary<sample::Shelf>(written)) != written) std::abort();
  return 0;
}
