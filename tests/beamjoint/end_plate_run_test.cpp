// beamjoint on the built program with a typified end plate: compute and view shows the list,
// print puts the PDF beside it, saving writes the input file and the list, and a reopened
// component gives the same files; a design that fails shows its error table.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "tests/beamjoint/beamjoint_run_support.h"
#include "tests/support/text_lines.h"

namespace {


class End_Plate_Run : public Beamjoint_Program_Run {};

TEST_F(End_Plate_Run, ComputeViewPrintSaveAndReopen) {
  Prepare("end_plate_run_is", "end_plate_is.INP");
  const Run_Result run = Run("5\n6\n8\nspeichern = ja\nok\n");
  EXPECT_EQ(run.exit_code, 1) << run.output;
  EXPECT_EQ(Count(run.output, "--- Ausgabeliste 0016_05.OLI ---"), 1) << run.output;
  EXPECT_EQ(Count(run.output, "GELENKIGER TRÄGERANSCHLUSS - mit Stirnplatte -"), 1) << run.output;
  EXPECT_EQ(Count(run.output, "Alle Nachweise wurden erfolgreich geführt!"), 1) << run.output;
  EXPECT_EQ(Count(run.output, "Maßstäbliche Darstellung"), 1) << run.output;
  EXPECT_EQ(Count(run.output, "nicht verfügbar"), 0) << run.output;
  EXPECT_NE(run.output.find("Gedruckt: 0016_05.pdf\n"), std::string::npos) << run.output;
  EXPECT_EQ(File("0016_05.pdf").substr(0, 5), "%PDF-");

  // saving wrote the input file as it was read and the list of the design
  EXPECT_EQ(File("0016_05.INP"), Read_File(kBeamjointFixtures + "end_plate_is.INP"));
  const std::string list = File("0016_05.OLI");
  EXPECT_NE(list.find("TRMOS123.OCM"), std::string::npos);

  // reopened and saved again without a change: the same input file and the same list
  const Run_Result again = Run("8\nspeichern = ja\nok\n");
  EXPECT_EQ(again.exit_code, 1) << again.output;
  EXPECT_EQ(File("0016_05.INP"), Read_File(kBeamjointFixtures + "end_plate_is.INP"));
  EXPECT_EQ(File("0016_05.OLI"), list);
}

TEST_F(End_Plate_Run, FailingDesignShowsItsErrorTable) {
  Prepare("end_plate_run_failing", "end_plate_failing.INP");
  const Run_Result run = Run("5\n8\nspeichern = nein\nok\n");
  EXPECT_EQ(run.exit_code, 0) << run.output;
  EXPECT_EQ(Count(run.output, "=== Fehlermeldungen ==="), 1) << run.output;
  EXPECT_EQ(Count(run.output, "Querkraft vom Stirnplattenstoß nicht aufnehmbar"), 1) << run.output;
  EXPECT_EQ(Count(run.output, "--- Ausgabeliste"), 0) << run.output;
}

}  // namespace
