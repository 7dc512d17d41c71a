#include "engine/storage/sample_record.h"
#include "fuzz/seed.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  return PlantSeed(engine::ToXml(sample::FullShelf().book, "book"));
}

/// Whatever the text, it is refused, or gives a record that can be written and read again.
extern "C" int LLVMFuzzerTestOneInput(const char* text, size_t size) {
  sample::Book book;
  try {
    book = engine::FromXml<sample::Book>({text, size}, "book");
  } catch (const engine::DamagedRecord&) {
    return 0;
  }
  if (engine::FromXml<sample::Book>(engine::ToXml(book, "book"), "book").marks != book.marks) std::abort();
  return 0;
}
