// The general angle connection on the built beamjoint: a connection on both sides with the grade
// chosen is computed and viewed (the list with its drawing), printed to PDF beside the list and
// saved with its list; reopened and saved again, the input file and the list stay as they were.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "tests/beamjoint/beamjoint_run_support.h"
#include "tests/support/text_lines.h"

namespace {

class Angle_Run : public Beamjoint_Program_Run {
 protected:
  void SetUp() override { Prepare("angle_run", "angles_both_sides.INP"); }
};

TEST_F(Angle_Run, ComputeViewPrintSaveAndReopen) {
  // the grade, compute and view, print, end with saving
  Run_Result run = Run("2\nStahlauswahl = S235 (St37)\nok\n5\n\n6\n\n8\nspeichern = ja\nok\n");
  EXPECT_EQ(run.exit_code, 1) << run.output;
  EXPECT_EQ(Count(run.output, "--- Ausgabeliste 0016_05.OLI ---"), 1) << run.output;
  EXPECT_NE(run.output.find(" ALLG. GELENKIGER TRÄGERANSCHLUSS (Prinzipskizze)\n"), std::string::npos);
  EXPECT_NE(run.output.find("   Alle Nachweise wurden erfolgreich geführt!\n"), std::string::npos);
  EXPECT_NE(run.output.find("Maßstäbliche Darstellung"), std::string::npos);
  EXPECT_EQ(run.output.find("nicht verfügbar"), std::string::npos);
  EXPECT_EQ(run.output.find("Fehlermeldungen"), std::string::npos);
  EXPECT_NE(run.output.find("Gedruckt: 0016_05.pdf\n"), std::string::npos) << run.output;
  EXPECT_EQ(File("0016_05.pdf").substr(0, 5), "%PDF-");

  // the saved input file carries the grade, the saved list the design and its drawing
  const std::string input = File("0016_05.INP");
  EXPECT_NE(input.find("\n5 0 0 0 0\n5 210000.000000 81000.000000 240.000000 215.000000\n"), std::string::npos) << input;
  const std::string list = File("0016_05.OLI");
  EXPECT_NE(list.find(" ALLG. GELENKIGER TR\x8EGERANSCHLUSS"), std::string::npos);
  EXPECT_NE(list.find("Stahlsorte S235 (St37),"), std::string::npos);
  EXPECT_NE(list.find("Alle Nachweise wurden erfolgreich gef\x81hrt!\n#END_OF_TEXT\n#SETFLAGS"), std::string::npos);

  // reopened and saved without a change
  run = Run("8\nspeichern = ja\nok\n");
  EXPECT_EQ(run.exit_code, 1) << run.output;
  EXPECT_EQ(File("0016_05.INP"), input);
  EXPECT_EQ(File("0016_05.OLI").find("Alle Nachweise"), list.find("Alle Nachweise"));
}

}  // namespace
