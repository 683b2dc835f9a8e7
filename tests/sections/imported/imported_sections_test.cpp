// The imported-section list: positions, references, merging and dropping, the keyed blocks and
// values of a section text, and the quoted-name text functions.
#include "sections/imported/imported_sections.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "tests/sections/section_texts.h"
#include "tests/support/temp_files.h"

namespace {

// The section list is shared by the whole process, so it is emptied before and after each test;
// otherwise leftovers would shift the numbers that the tests expect.
class Imported_List : public testing::Test {
 protected:
  void SetUp() override { Clear_Imported_Sections(); }
  void TearDown() override { Clear_Imported_Sections(); }
};

// Walks the list by its 1-based numbers and puts a space after each name, the last one included,
// so three sections give "A B C ". One string comparison thus checks order and count together.
std::string Names() {
  std::string names;
  for (int k = 1; k <= Count_Imported_Sections(); ++k)
    names += std::string(Get_Imported_Section_Name(Get_Imported_Section_By_Number(k))) + " ";
  return names;
}

TEST_F(Imported_List, AnEmptyListAnswersNone) {
  EXPECT_EQ(Count_Imported_Sections(), 0);
  // Numbers start at 1, so in an empty list 0 and -1 lie below the range and 1 is already past its
  // end.
  for (int n : {-1, 0, 1, 2}) EXPECT_EQ(Get_Imported_Section_By_Number(n), nullptr);
  EXPECT_EQ(Get_Imported_Section_Number(nullptr), 0);
  EXPECT_EQ(Get_Imported_Section_Kind(nullptr), 0);
  EXPECT_EQ(Get_Imported_Section_Name(nullptr), nullptr);
  EXPECT_EQ(Remove_Imported_Section(nullptr), 0);
  EXPECT_EQ(Copy_Imported_Section(nullptr), nullptr);
  EXPECT_EQ(Add_Imported_Section_Reference(nullptr, 1), nullptr);
  EXPECT_EQ(Merge_Imported_Section(nullptr), nullptr);
  EXPECT_EQ(Find_Text_Block(nullptr, "NODES", nullptr), 0);
  double value = 1.0;
  EXPECT_EQ(Find_Text_Value(nullptr, ".A__", &value), 0);
}

TEST_F(Imported_List, PositionsRemovalCopyAndAFullList) {
  Imported_Section_Text* a = Add_Section(1, "A", kBox_Text);
  Imported_Section_Text* b = Add_Section(2, "B", kPolygon_Text);
  // A new section starts with kind 0, length 0, no text and an empty name; the name is then
  // written straight into the node's own array.
  Imported_Section_Text* c = New_Imported_Section();
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(c->kind, 0);
  EXPECT_EQ(c->length, 0);
  EXPECT_EQ(c->text, nullptr);
  EXPECT_STREQ(c->name, "");
  strcpy(c->name, "C");
  EXPECT_EQ(Names(), "A B C ");
  EXPECT_EQ(Get_Imported_Section_Number(b), 2);
  EXPECT_EQ(Get_Imported_Section_Kind(b), 2);

  // A copy goes to the end of the list rather than behind its source, and it owns its text: the
  // contents compare equal while the pointers differ.
  Imported_Section_Text* copy = Copy_Imported_Section(a);
  ASSERT_NE(copy, nullptr);
  EXPECT_NE(copy->text, a->text);
  EXPECT_EQ(Compare_Imported_Sections(a, copy), 0);
  EXPECT_EQ(copy->references, 0);
  // A section without text must be copied as one without text, not as one with an empty buffer.
  Imported_Section_Text* empty_copy = Copy_Imported_Section(c);
  ASSERT_NE(empty_copy, nullptr);
  EXPECT_EQ(empty_copy->text, nullptr);
  EXPECT_EQ(Names(), "A B C A C ");

  EXPECT_EQ(Remove_Imported_Section(b), 1);
  EXPECT_EQ(Remove_Imported_Section(b), 0);  // no longer in the list
  EXPECT_EQ(Get_Imported_Section_Number(b), 0);
  EXPECT_EQ(Names(), "A C A C ");
  // Removing the head turns A C A C into C A C, and removing the tail leaves C A. The copy of a
  // therefore moves from number 4 to number 2, and number 3 is past the end.
  EXPECT_EQ(Remove_Imported_Section(a), 1);  // the head
  EXPECT_EQ(Remove_Imported_Section(empty_copy), 1);  // the tail
  EXPECT_EQ(Names(), "C A ");
  EXPECT_EQ(Get_Imported_Section_By_Number(2), copy);
  EXPECT_EQ(Get_Imported_Section_By_Number(3), nullptr);

  // the list holds at most kMax_Imported_Sections sections
  while (Count_Imported_Sections() < kMax_Imported_Sections) ASSERT_NE(New_Imported_Section(), nullptr);
  // A full list refuses both a new section and a copy with nullptr. Removing one section frees
  // exactly the place that the next call takes.
  EXPECT_EQ(New_Imported_Section(), nullptr);
  EXPECT_EQ(Copy_Imported_Section(copy), nullptr);
  EXPECT_EQ(Remove_Imported_Section(copy), 1);
  EXPECT_NE(New_Imported_Section(), nullptr);
  Clear_Imported_Sections();
  EXPECT_EQ(Count_Imported_Sections(), 0);
}

TEST_F(Imported_List, ReferencesMergeAndDrop) {
  Imported_Section_Text* a = Add_Section(1, "Kasten", kBox_Text);
  std::string other_text = kBox_Text;
  // Only a byte near the end changes and the length stays the same, so a comparison that stopped
  // at lengths or names would wrongly call a and b equal.
  other_text[other_text.size() - 2] = 'd';  // one byte differs
  Imported_Section_Text* b = Add_Section(1, "Kasten", other_text);
  Imported_Section_Text* c = Add_Section(1, "Kasten", kBox_Text);
  Imported_Section_Text* d = Add_Section(1, "Kasten2", kBox_Text);
  Add_Imported_Section_Reference(a, 2);
  Add_Imported_Section_Reference(b, 1);
  EXPECT_EQ(Add_Imported_Section_Reference(c, 3), c);
  Add_Imported_Section_Reference(c, -1);
  EXPECT_EQ(c->references, 2);

  // The comparison gives 0 for equal sections and 1 for different ones; name and text both count.
  // The references do not: a has 2 and c has 2 only by chance, but b is told apart by its text
  // alone.
  EXPECT_EQ(Compare_Imported_Sections(a, b), 1);  // one text byte
  EXPECT_EQ(Compare_Imported_Sections(a, d), 1);  // the name
  EXPECT_EQ(Compare_Imported_Sections(a, c), 0);
  EXPECT_EQ(Merge_Imported_Section(b), b);  // nothing equal to it
  // Merging looks for an equal section, moves the references there and removes the one passed in.
  // Here a has 2 and c has 3 - 1 = 2, so a ends with 4. From here on c must not be used, and d
  // moves up from number 4 to 3.
  EXPECT_EQ(Merge_Imported_Section(c), a);  // c goes, a takes its references
  EXPECT_EQ(a->references, 4);
  EXPECT_EQ(Count_Imported_Sections(), 3);
  EXPECT_EQ(Get_Imported_Section_Number(d), 3);

  // This brings b from 1 to 0, while d never had a reference. Only a, with its 4, outlives the
  // drop.
  Add_Imported_Section_Reference(b, -1);
  Drop_Unreferenced_Sections();  // b and d
  EXPECT_EQ(Count_Imported_Sections(), 1);
  EXPECT_EQ(Get_Imported_Section_By_Number(1), a);

  Mark_Imported_Section(a);
  EXPECT_EQ(a->mark, 1);
  Clear_Imported_Section_Marks();
  EXPECT_EQ(a->mark, 0);
}

TEST_F(Imported_List, BlocksLinesAndValuesOfASectionText) {
  Imported_Section_Text* box = Add_Section(1, "Kasten", kBox_Text);
  int count = -1;
  // Finding a block also sets the cursor that Next_Text_Line moves on, so the lines must be
  // fetched before the next search. The number behind the key comes back as the count.
  ASSERT_EQ(Find_Text_Block(box, "NODES", &count), 1);
  EXPECT_EQ(count, 4);
  std::vector<std::string> lines;
  for (int k = 0; k < 4; ++k) {
    const char* line = Next_Text_Line();
    ASSERT_NE(line, nullptr);
    // The returned pointer runs on into the rest of the text and is not ended at the line, so the
    // caller has to cut at the newline.
    lines.push_back(std::string(line, strcspn(line, "\n")));
  }
  EXPECT_EQ(lines, (std::vector<std::string>{"7 0 0", "3 10 0", "5 10 10", "9 0 10.25"}));
  // The count may be left out by passing nullptr. The check below compares just the nine
  // characters of "1 7 3 0.5", because the pointer runs on past them.
  ASSERT_EQ(Find_Text_Block(box, "LINES", nullptr), 1);
  EXPECT_EQ(std::string(Next_Text_Line(), 9), "1 7 3 0.5");
  EXPECT_EQ(Find_Text_Block(box, "OBJECT", &count), 0);  // a key on the first line
  EXPECT_EQ(Find_Text_Block(box, "POLYS", &count), 0);
  EXPECT_EQ(Find_Text_Block(box, "", &count), 0);
  ASSERT_EQ(Find_Text_Block(box, "VALUES", &count), 1);
  EXPECT_EQ(count, 0);  // no number after the key
  // the cursor runs to the end of the text and stays there
  int rest = 0;
  while (Next_Text_Line() != nullptr) ++rest;
  EXPECT_EQ(rest, 3);
  EXPECT_EQ(Next_Text_Line(), nullptr);

  double value = -1.0;
  EXPECT_EQ(Find_Text_Value(box, ".EY_", &value), 1);
  EXPECT_DOUBLE_EQ(value, 5.0);
  EXPECT_EQ(Find_Text_Value(box, ".A__", &value), 1);
  EXPECT_DOUBLE_EQ(value, 22.5);
  // The value is set back to -1 so that the check after the failed lookups shows that they leave
  // the caller's variable untouched.
  value = -1.0;
  EXPECT_EQ(Find_Text_Value(box, ".I11", &value), 0);  // no number after the key
  EXPECT_EQ(Find_Text_Value(box, ".A_", &value), 0);   // keys are four characters
  EXPECT_EQ(Find_Text_Value(box, ".EZ_", &value), 0);
  EXPECT_DOUBLE_EQ(value, -1.0);
  Imported_Section_Text* polygon = Add_Section(2, "Voll", kPolygon_Text);
  EXPECT_EQ(Find_Text_Value(polygon, ".A__", &value), 0);  // no VALUES block

  // the cursor does not outlive the text it points into
  ASSERT_EQ(Find_Text_Block(box, "NODES", &count), 1);
  // Removing the section whose text the cursor points into must also end the cursor, or the next
  // call would read released memory.
  Remove_Imported_Section(box);
  EXPECT_EQ(Next_Text_Line(), nullptr);
}

TEST(Quoted_Names, TrimWriteAndRead) {
  struct Trim_Case {
    const char* text;
    int flags;
    const char* result;
  };
  // Flag 1 trims the front, 2 the end and 3 both. The text is changed in place, hence the copy
  // into a writable buffer, and the result is the new length.
  const Trim_Case trims[] = {
      {"  ab  ", 3, "ab"}, {"  ab  ", 1, "ab  "}, {"  ab  ", 2, "  ab"},
      {"   ", 3, ""},      {"a b", 3, "a b"},     {"\t a\n", 0, "\t a\n"},
  };
  for (const Trim_Case& c : trims) {
    SCOPED_TRACE(c.text);
    char text[16];
    strcpy(text, c.text);
    EXPECT_EQ(Trim_Text(text, c.flags), static_cast<int>(strlen(c.result)));
    EXPECT_STREQ(text, c.result);
  }
  EXPECT_EQ(Trim_Text(nullptr, 3), 0);

  FILE* file = tmpfile();
  EXPECT_EQ(Write_Delimited_Text(file, "abcdefg", 0xAE, 0xAF), 0);
  // A null text still writes both delimiters, so a reader finds an empty name instead of a missing
  // one.
  EXPECT_EQ(Write_Delimited_Text(file, nullptr, 0xAE, 0xAF), 0);
  EXPECT_EQ(Write_Delimited_Text(nullptr, "x", 0xAE, 0xAF), 1);
  // The literal is split after \xAE because a hex escape takes in all hex digits that follow, and
  // "abcdef" would be swallowed by it.
  EXPECT_EQ(Contents(file), "\xAE" "abcdefg\xAF\xAE\xAF");
  fclose(file);

  struct Read_Case {
    const char* text;
    int size;
    int result;
    const char* kept;
    const char* rest;
  };
  // With size 5 there is room for 4 characters and the terminating zero; the surplus "efg" is
  // still consumed up to the closing delimiter, so "x" is next. Blanks and newlines before the
  // opening delimiter are skipped, but another character ends the read with 0 and is itself
  // consumed. Without a closing delimiter the text runs to the end of the file.
  const Read_Case reads[] = {
      {"\xAE" "abcdefg\xAF" "x", 5, 4, "abcd", "x"},
      {" \n\xAE" "ab\xAF", 100, 2, "ab", ""},
      {"\xAE\xAF" "x", 5, 0, "", "x"},
      {"\xAE" "offen", 100, 5, "offen", ""},
      {"x\xAE" "ab\xAF", 5, 0, "", "\xAE" "ab\xAF"},
      {"", 5, 0, "", ""},
  };
  for (const Read_Case& c : reads) {
    SCOPED_TRACE(c.text);
    FILE* in = File_With(c.text);
    char buffer[100];
    EXPECT_EQ(Read_Delimited_Text(in, buffer, c.size, 0xAE, 0xAF), c.result);
    EXPECT_STREQ(buffer, c.kept);
    EXPECT_EQ(Rest_Of(in), c.rest);
    fclose(in);
  }
  char buffer[4];
  EXPECT_EQ(Read_Delimited_Text(nullptr, buffer, 4, 0xAE, 0xAF), -1);
  // -1 marks a call that cannot work (no file, no buffer or no room), as distinct from 0 for an
  // empty or absent name.
  FILE* in = File_With("\xAE" "a\xAF");
  EXPECT_EQ(Read_Delimited_Text(in, nullptr, 4, 0xAE, 0xAF), -1);
  EXPECT_EQ(Read_Delimited_Text(in, buffer, 0, 0xAE, 0xAF), -1);
  fclose(in);
}

}  // namespace
