// Records with every kind of stored value, for the tests and the fuzzers. Include it once in a program.
#pragma once

#include "engine/storage/describe_stored.h"
#include "engine/storage/records.h"

namespace sample {

enum class Mood { calm, cross };

struct Page {
  std::string title;
  Mood mood = Mood::calm;

  bool operator==(const Page&) const = default;
};

/// What both formats can hold.
struct Book {
  std::string owner;
  float weight = 0;
  Page cover;
  std::vector<Page> pages;
  std::vector<int> marks;
  bool open = false;
  int copies = 1;

  bool operator==(const Book&) const = default;
};

struct Shelf {
  Book book;
  std::vector<std::optional<Page>> loose;
  std::vector<std::string> notes;
  std::map<std::string, int> loans;

  bool operator==(const Shelf&) const = default;
};

DESCRIBE_ENUM(Mood, calm, cross);
STORE_AS(Mood, "Page+Mood");
DESCRIBE_RECORD(Page, FIELDS(title, mood));
DESCRIBE_RECORD(Book, FIELDS(owner, weight, cover), ELEMENT(pages, "page"), ARRAY_FIELD(marks),
                LEADING_ELEMENT(open, "isOpen"), FIELDS(copies));
DESCRIBE_RECORD(Shelf, FIELDS(book, loose, notes, loans));

inline Shelf FullShelf() {
  return {.book = {"Zoë <&>", 0.25f, {"Cover"}, {{std::string(200, 'x'), Mood::cross}, {" "}}, {3, -4}, true, 2},
          .loose = {Page{"Torn"}, std::nullopt},
          .notes = {"one", ""},
          .loans = {{"Ann", 1}, {"Bo", 2}}};
}

}  // namespace sample
