// Rolled-section names of the bolted-connection programs: recognised and unrecognised names,
// the not-found index count + 1, and composing every listed size back to its name.
#include "common/steel_variants/rolled_profile_names.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

struct Parse_Case {
  const char* name;
  int family, index;
  const char* suffix;  // null: unrecognised
};

TEST(RolledProfileNamesNT16, ParseNames) {
  // A well-formed name with an unlisted size keeps its family and suffix, but its index is the
  // count plus one. Family 9 has four sizes at 0 to 3, so L110x10 gives 5. Characters after a
  // matched size do not prevent a match: L100x120 gives the same index 2 as L100x12.
  const Parse_Case cases[] = {
      {"HE300AA", 6, 10, "AA"},      {"HE300A ", 1, 10, "A"},      {"HE1000M", 8, 23, "M"},
      {"HE100B", 7, 0, "B"},         {"HE310A", 1, 25, "A"},       {"IPE80", 3, 0, "E"},
      {"IPEA100", 2, 16, "EA"},      {"IPEO600", 4, 12, "EO"},     {"IPEO100", 4, 14, "EO"},
      {"IPEV450", 5, 1, "EV"},       {"IPEV300", 5, 6, "EV"},      {"IPE90", 3, 19, "E"},
      {"L100x12", 9, 2, ""},         {"L200x100x12", 10, 3, ""},   {"L100x120", 9, 2, ""},
      {"L110x10", 9, 5, ""},         {"L150x90x9", 10, 5, ""},     {"U200", -1, -1, nullptr},
      {"HE300C", -1, -1, nullptr},   {"", -1, -1, nullptr},
  };
  for (const Parse_Case& c : cases) {
    SCOPED_TRACE(c.name);
    // 99 is no expected result, so the -1 for an unrecognised name must really have been written
    // to both outputs.
    int index = 99;
    int family = 99;
    const char* suffix = Parse_Rolled_Profile_Name_NT16(&index, &family, c.name);
    EXPECT_EQ(family, c.family);
    EXPECT_EQ(index, c.index);
    // Only the null return marks an unrecognised name; an unlisted size still returns its suffix,
    // so callers must also compare the index with the count.
    if (c.suffix == nullptr) {
      EXPECT_EQ(suffix, nullptr);
    } else {
      ASSERT_NE(suffix, nullptr);
      EXPECT_STREQ(suffix, c.suffix);
    }
  }
}

// Families run from 1 to 10. Outside them the answer is -1, unlike the count plus one for an
// unlisted size within a family.
TEST(RolledProfileNamesNT16, FindOutsideTheFamilies) {
  EXPECT_EQ(Find_Profile_Size_Index_NT16("U200", 11), -1);
  EXPECT_EQ(Find_Profile_Size_Index_NT16("HE300A", 0), -1);
  EXPECT_EQ(Find_Profile_Size_Index_NT16("HE300A", 1), 10);
}

// The round trip also guards against sizes that begin alike: HE100 and HE1000 are both listed, and
// a match on the shorter one would bring back the wrong index.
TEST(RolledProfileNamesNT16, ComposeEverySizeAndParseItBack) {
  for (int family = 1; family <= kFamilyCountNT16; ++family) {
    for (int index = 0; index < Get_Profile_Family_Size_Count(family); ++index) {
      SCOPED_TRACE(testing::Message() << "family " << family << " index " << index);
      char name[kComposedNameSize] = {};
      const int length = Compose_Rolled_Profile_Name_NT16(index, family, name);
      // The returned length leaves out the terminating null.
      EXPECT_EQ(length, static_cast<int>(strlen(name)));
      int back_index = -1;
      int back_family = -1;
      ASSERT_NE(Parse_Rolled_Profile_Name_NT16(&back_index, &back_family, name), nullptr);
      EXPECT_EQ(back_family, family);
      EXPECT_EQ(back_index, index);
    }
  }
}

TEST(RolledProfileNamesNT16, ComposeExamplesAndRefusals) {
  char name[kComposedNameSize] = "unchanged";
  EXPECT_EQ(Compose_Rolled_Profile_Name_NT16(10, 7, name), 6);
  EXPECT_STREQ(name, "HE300B");
  EXPECT_EQ(Compose_Rolled_Profile_Name_NT16(1, 10, name), 10);
  EXPECT_STREQ(name, "L180x90x10");

  // One buffer serves all three refusals, so the single comparison at the end shows that none of
  // them wrote to it.
  char other[kComposedNameSize] = "unchanged";
  EXPECT_EQ(Compose_Rolled_Profile_Name_NT16(0, 11, other), 0);  // channels are not a family
  EXPECT_EQ(Compose_Rolled_Profile_Name_NT16(0, 0, other), 0);
  EXPECT_EQ(Compose_Rolled_Profile_Name_NT16(4, 9, other), 0);  // beyond the angle list
  EXPECT_STREQ(other, "unchanged");
}

}  // namespace
