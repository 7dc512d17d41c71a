/*
 * Checks the binary and XML forms of records by round trips of the sample types and by input put
 * together by hand. For binary input, the Append overloads turn each argument into bytes by its
 * type, Bytes joins them, and Stream puts the header, library and end around them. PageList refers
 * to object 2, which PageArray then supplies, so the two are mostly used as a pair. Input that is
 * cut, hostile or of another type must raise DamagedRecord, and LoadRecord answers it by moving
 * the file aside.
 */
#include "engine/storage/binary/graph.h"
#include "engine/storage/sample_record.h"
#include "support/stage.h"

namespace engine {
namespace {

using binary::Tag;
using namespace sample;  // NOLINT(google-build-using-namespace)

// Streams are put together by hand here, as another writer might make them.
void Append(std::string& bytes, Tag tag) { bytes += static_cast<char>(tag); }
// The type of an argument decides its width: '\2' becomes one byte, while a plain 2 becomes four.
void Append(std::string& bytes, char byte) { bytes += byte; }
// Goes in as it is, without a length, so prepared parts and hand-made length prefixes can be
// nested in other calls.
void Append(std::string& bytes, const std::string& ready) { bytes += ready; }
// Puts the length before the text in a single byte, which holds for texts of up to 127 bytes; a
// longer one needs a prefix of several bytes.
void Append(std::string& bytes, const char* shortText) { (bytes += static_cast<char>(strlen(shortText))) += shortText; }
// Lowest byte first: 395, or 0x18B, becomes 8B 01 00 00.
void Append(std::string& bytes, int number) {
  for (int shift = 0; shift < 32; shift += 8) bytes += static_cast<char>(number >> shift);
}

std::string Bytes(const auto&... fields) {
  std::string bytes;
  (Append(bytes, fields), ...);
  return bytes;
}

constexpr int kLibrary = 99;
constexpr char kPrimitive = 0, kString = 1, kObject = 2, kClass = 4, kInt32 = 8, kInt64 = 9;
// Page is placed in another library and version here, which the reader must accept.
constexpr const char* kPageList = "System.Collections.Generic.List`1[[Page, Other, Version=7.0.0.0]]";

std::string Stream(const auto&... records) {
  // The header names object 1 as the root, so the records passed in have to define an object with
  // that id.
  return Bytes(Tag::Header, 1, -1, 1, 0, Tag::Library, kLibrary, "Other", records..., Tag::End);
}

/// Object 1: a list of `size` pages, whose items are object 2.
std::string PageList(int size) {
  // The size stands apart from the length of the items, so a test can make the two disagree.
  return Bytes(Tag::SystemClassWithMembers, 1, kPageList, 3, "_size", "_items", "_version", size, Tag::Reference, 2, 0);
}

std::string PageArray(int length) { return Bytes(Tag::Array, 2, '\0', 1, length, kClass, "Page", kLibrary); }

TEST(BinaryRecords, EveryKindOfValueSurvives) {
  EXPECT_EQ(FromBinary<Shelf>(ToBinary(FullShelf())), FullShelf());
  EXPECT_EQ(FromBinary<Shelf>(ToBinary(Shelf())), Shelf());
  // A list can be the root of a stream, without a record around it.
  EXPECT_EQ(FromBinary<std::vector<std::string>>(ToBinary(FullShelf().notes)), FullShelf().notes);
}

TEST(BinaryRecords, AreWrittenAsTheFormatPrescribes) {
  // An enum is written as a class with one member, value__, and a negative id; cross is 1. In "4,
  // 4" the first number is the library of the type of mood, the second that of Page.
  EXPECT_EQ(ToBinary(Page{"Hi", Mood::cross}),
            Bytes(Tag::Header, 3, -1, 1, 0,                      //
                  Tag::Library, 4, binary::kLibraryName.data(),  //
                  Tag::ClassWithMembersAndTypes, 3, "Page", 2, "title", "mood", kString, kClass, "Page+Mood", 4, 4,
                  Tag::String, 1, "Hi",                                                                    //
                  Tag::ClassWithMembersAndTypes, -2, "Page+Mood", 1, "value__", kPrimitive, kInt32, 4, 1,  //
                  Tag::End));
}

TEST(BinaryRecords, WhatAnotherWriterMayEmitIsRead) {
  // The array has 400 slots: a reference, two nulls, a reference, a page in place and 395 nulls.
  // The list size of 5 keeps just the first five. Page 3 refers ahead to text 7, which is defined
  // inside page 4, and the two zeros after each mood are the eight bytes of the unknown age.
  const std::string bytes =
      Stream(PageList(5), PageArray(400), Tag::Reference, 3, Tag::ShortNullRun, '\2', Tag::Reference, 4,
             // A page in place, whose class comes without types and without one of its members.
             Tag::ClassWithMembers, 5, "Page", 1, "title", kLibrary, Tag::Null, Tag::NullRun, 395,
             // Members in another order, one of them unknown; the title is defined only further on.
             Tag::ClassWithMembersAndTypes, 3, "Page", 3, "mood", "age", "title", kObject, kPrimitive, kString, kInt64,
             kLibrary, Tag::ClassWithMembers, -6, "Page+Mood", 1, "value__", kLibrary, 1, 0, 0, Tag::Reference, 7,
             Tag::ClassWithId, 4, 3, Tag::TypedPrimitive, kInt32, 0, 0, 0, Tag::String, 7, "Shared") +
      "the tail of a longer file";

  using Pages = std::vector<std::optional<Page>>;
  // A null title reads as empty text, so the page in place equals Page().
  EXPECT_EQ(FromBinary<Pages>(bytes),
            (Pages{Page{"Shared", Mood::cross}, std::nullopt, std::nullopt, Page{"Shared"}, Page()}));
}

TEST(BinaryRecords, HostileStreamsAreRefused) {
  std::string nested, sharing;
  // Each array has one slot, filled by the next array, which makes a chain 9,999 deep.
  for (int id = 1; id < 10'000; ++id) nested += Bytes(Tag::ObjectArray, id, 1);
  // All 2000 references lead to the same page, so a stream of under 30 KB would unfold into 2000 ×
  // 16,384 = 32,768,000 characters of titles.
  for (int i = 0; i < 2000; ++i) sharing += Bytes(Tag::Reference, 3);
  // The length prefix holds seven bits a byte, lowest first: 80 80 01 stands for 1 << 14, or
  // 16,384.
  const std::string longTitle = Bytes(Tag::String, 4, '\x80', '\x80', '\1', std::string(1 << 14, 'x'));

  // Each stream is paired with a part of the message it must cause, so being refused for some
  // other reason fails the test. In the case with four FF bytes and a 7, the prefix announces
  // 2,147,483,647 bytes of text and none follow.
  const std::pair<std::string, const char*> cases[] = {
      {Stream(Tag::ClassWithMembersAndTypes, 1, "Command", 1, "line", kString, kLibrary, Tag::Null), "does not belong"},
      {Stream(Tag::ClassWithMembers, 1, "Page", 0, kLibrary), "expected a System.Collections.Generic.List"},
      {Stream(PageList(0)), "leads nowhere"},
      {Stream(PageList(2), PageArray(1), Tag::Null), "longer than its items"},
      {Stream(PageList(-1), PageArray(0)), "longer than its items"},
      {Stream(PageList(1), PageArray(1), Tag::Reference, 1), "expected a Page"},
      {Stream(PageList(1), PageArray(2'000'000'000), Tag::NullRun, 2'000'000'000), "out of range"},
      {Stream(PageList(1), PageArray(1), Tag::ShortNullRun, '\2'), "does not fit"},
      {Stream(PageList(0), PageArray(0), PageArray(0)), "share an id"},
      {Stream(Tag::ClassWithId, 1, 5), "never described"},
      {Stream(Tag::String, 1, std::string(4, '\xFF'), '\7'), "ends too early"},
      {Stream(nested), "too deeply"},
      {Stream(PageList(2000), PageArray(2000), sharing, Tag::ClassWithMembers, 3, "Page", 1, "title", kLibrary,
              longTitle),
       "unfolds into too much"},
  };
  for (const auto& [bytes, reason] : cases) {
    const std::string& stream = bytes;
    EXPECT_THAT([&] { FromBinary<std::vector<Page>>(stream); },
                testing::ThrowsMessage<DamagedRecord>(testing::HasSubstr(reason)));
  }
}

TEST(Records, ARecordCutAtAnyByteIsRefused) {
  const std::string bytes = ToBinary(FullShelf());
  // Stops one short of the full size, as the whole stream is valid.
  for (size_t length = 0; length < bytes.size(); ++length) {
    EXPECT_THROW(FromBinary<Shelf>(bytes.substr(0, length)), DamagedRecord) << length;
  }
  // Trimmed first, because a cut that took only white space from the end would leave a complete
  // document.
  const std::string xml(Trimmed(ToXml(FullShelf().book, "book")));
  for (size_t length = 0; length < xml.size(); ++length) {
    EXPECT_THROW(FromXml<Book>(xml.substr(0, length), "book"), DamagedRecord) << length;
  }
}

TEST(Records, AFileThatHoldsSomethingElseIsSetAside) {
  const support::Stage stage;
  const Path file = Path::Data() / "shelf";
  EXPECT_FALSE(LoadRecord<Shelf>(file));
  ASSERT_TRUE(SaveRecord(file, FullShelf()));
  EXPECT_EQ(LoadRecord<Shelf>(file), FullShelf());

  // The file is sound but holds a Shelf, so asking for a Book moves it to "shelf.damaged" with its
  // contents unchanged.
  EXPECT_FALSE(LoadRecord<Book>(file));
  EXPECT_FALSE(FileExists(file));
  EXPECT_EQ(LoadRecord<Shelf>(file.WithSuffix(".damaged")), FullShelf());
}

TEST(XmlRecords, RowsStandUnwrappedAndLeadingElementsFirst) {
  EXPECT_EQ(FromXml<Book>(ToXml(FullShelf().book, "book"), "book"), FullShelf().book);

  const std::string xml = ToXml(Book{.weight = 1.5f, .pages = {{"A", Mood::cross}}, .marks = {1, 2}}, "book");
  // Line breaks and pairs of spaces are dropped to compare without indentation. The expected text
  // starts with isOpen, although other fields are described before it, and has no element for an
  // empty owner or title.
  EXPECT_EQ(ReplaceAll(ReplaceAll(xml, "\n", ""), "  ", ""),
            R"(<?xml version="1.0" encoding="utf-8"?><book><isOpen>false</isOpen><weight>1.5</weight>)"
            "<cover><mood>calm</mood></cover><page><title>A</title><mood>cross</mood></page>"
            "<marks>1</marks><marks>2</marks><copies>1</copies></book>");
}

TEST(XmlRecords, ElementsMayBeMissingUnknownOrInAnyOrder) {
  // The owner inside the unknown element must not become the owner of the book. Marks gather into
  // one list even with other elements between them, and white space around a value is ignored.
  EXPECT_EQ(FromXml<Book>("<book xmlns:x='y'><marks>1</marks><new><owner>no</owner></new><isOpen> true </isOpen>"
                          "<marks>2</marks></book>",
                          "book"),
            (Book{.marks = {1, 2}, .open = true}));
}

TEST(XmlRecords, WhatIsNotTheRecordIsRefused) {
  // 3000000000 is above the largest int, 2147483647. The last document declares an entity that
  // points to a file, and is refused rather than having it filled in.
  for (const char* xml : {"<shelf/>", "<book><copies>many</copies></book>", "<book><copies>3000000000</copies></book>",
                          "<book><weight>nan</weight></book>", "<book><cover><mood>odd</mood></cover></book>",
                          "<!DOCTYPE book [<!ENTITY e SYSTEM 'file:///x'>]><book><owner>&e;</owner></book>"}) {
    EXPECT_THROW(FromXml<Book>(xml, "book"), DamagedRecord) << xml;
  }
}

}  // namespace
}  // namespace engine
