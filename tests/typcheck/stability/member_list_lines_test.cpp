// The ideal buckling loads of the lateral-buckling lists, byte for byte: the blanks of the
// axial and uniaxial lists and of the biaxial one, with and without the line that names the
// torsional buckling load as governing (no reviewed list reaches that line).
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "tests/support/temp_files.h"
#include "typcheck/stability/ideal_buckling.h"
#include "typcheck/stability/member_list_lines.h"

namespace {

TEST(Member_List_Lines, IdealBucklingLoadsInTheBlanksOfEachList) {
  const std::string governs =
      "   Drillknicklast\xCEr   N\xCE\\Ki,\xCA,d\xCEr = 300.0 kN  ist ma\xE1gebend f\x81r Nachweisf\x81hrung\n";
  const std::string narrow =
      "   N\xCE\\Ki,z,d\xCEr = 100.0 kN   N\xCE\\Ki,y,d\xCEr = 200.0 kN   N\xCE\\Ki,\xCA,d\xCEr = 300.0 kN   "
      "N\xCE\\Ki,\xC5vi,d\xCEr = 400.0 kN\n";
  const std::string wide =
      "   N\xCE\\Ki,z,d\xCEr = 100.0 kN    N\xCE\\Ki,y,d\xCEr = 200.0 kN    N\xCE\\Ki,\xCA,d\xCEr = 300.0 kN   "
      "N\xCE\\Ki,\xC5vi,d\xCEr = 400.0 kN \n";
  const struct {
    const char* gap;
    const char* line_end;
    int torsional_governs;
    std::string expected;
  } cases[] = {
      {"   ", "\n", 0, narrow},
      {"   ", "\n", 1, narrow + governs},
      {"    ", " \n", 0, wide},
      {"    ", " \n", 1, wide + governs},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.expected);
    Torsional_Buckling_Governs = c.torsional_governs;
    FILE* file = tmpfile();
    ASSERT_NE(file, nullptr);
    // the loads divided by gamma_M = 1.1
    Write_Ideal_Buckling_Loads(file, 110.0f, 220.0f, 330.0f, 440.0f, 1.1f, c.gap, c.line_end);
    EXPECT_EQ(Contents(file), c.expected);
    fclose(file);
  }
  Torsional_Buckling_Governs = 0;
}

}  // namespace
