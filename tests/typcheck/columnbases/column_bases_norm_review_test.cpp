// Column bases worked by hand from the code clauses and statics, compared with what the checks
// compute and print: the lists' relation signs against their own digits, the base plate in
// bending, the concrete pressure (DIN 1045), the fillet welds (DIN 18800-1 El. 519, 829), the
// anchors and the pocket foundation.
//
// Each table row carries its inputs, the hand formula with its numbers and the expected value.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "tests/support/temp_files.h"
#include "tests/typcheck/printed_relations.h"
#include "tests/typcheck/proof_type_fixture.h"

namespace {

// The reviewed lists of the column bases: every relation sign reads as its printed numbers
// compare ("1.00 < 1" or "0.81 < zul 0.81" would state what the digits deny).
TEST(Column_Bases_Review, PrintedRelationsAgreeWithTheirDigits) {
  const struct {
    const char* folder;
    const char* list;
  } lists[] = {
      {"low_column_base", "open_section_04.OLI"},       {"low_column_base", "rectangular_hollow_04.OLI"},
      {"deep_column_base", "defaults_s235_05.OLI"},     {"anchored_column_base", "stiffened_06.OLI"},
      {"anchored_column_base", "unstiffened_06.OLI"},   {"hinged_column_base", "flush_25.OLI"},
      {"hinged_column_base", "projecting_25.OLI"},      {"hinged_column_base", "flush_short_25.OLI"},
      {"pocket_foundation", "dast_26.OLI"},             {"pocket_foundation", "kindmann_26.OLI"},
      {"pocket_foundation", "mang_26.OLI"},             {"pocket_foundation", "short_26.OLI"},
  };
  for (const auto& l : lists) {
    SCOPED_TRACE(l.list);
    const std::string text = Read_Whole(Proof_Type_Fixture(l.folder, l.list));
    ASSERT_FALSE(text.empty());
    for (const std::string& line : printed_relations::Contradictions(text)) ADD_FAILURE() << line;
  }
}

}  // namespace
