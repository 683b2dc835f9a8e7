// beamjoint on the built program with a fin plate: compute and view show the output list (or,
// for an overloaded secondary-beam web, the error table), print writes the PDF beside the list,
// saving writes the input file and the reviewed list, and a second session reopens and saves
// them unchanged.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "tests/support/list_compare.h"
#include "tests/beamjoint/beamjoint_run_support.h"
#include "tests/support/printed_verdict.h"

namespace {

const char kSave[] = "8\nspeichern = ja\nok\n";

class Fin_Plate_Run : public Beamjoint_Program_Run {};

TEST_F(Fin_Plate_Run, ComputePrintSaveAndReopen) {
  Prepare("fin_plate_run", "fin_plate_checked.INP");
  Run_Result run = Run("5\n6\n" + std::string(kSave));
  EXPECT_EQ(run.exit_code, 1) << run.output;
  // compute and view: the list on the screen, no error table and no missing design
  EXPECT_EQ(Count(run.output, "--- Ausgabeliste 0016_05.OLI ---"), 1) << run.output;
  EXPECT_NE(run.output.find("Nachweis erfüllt!"), std::string::npos) << run.output;
  EXPECT_EQ(run.output.find("Fehlermeldungen"), std::string::npos) << run.output;
  EXPECT_EQ(run.output.find("nicht verfügbar"), std::string::npos) << run.output;
  // print: the PDF beside the list
  EXPECT_NE(run.output.find("Gedruckt: 0016_05.pdf\n"), std::string::npos) << run.output;
  EXPECT_EQ(File("0016_05.pdf").substr(0, 5), "%PDF-");
  // save: the input file as it was read, the reviewed list
  EXPECT_EQ(File("0016_05.INP"), Read_File(kBeamjointFixtures + "fin_plate_checked.INP"));
  const std::string list = File("0016_05.OLI");
  Expect_Reviewed_List_File(list, kBeamjointFixtures + "fin_plate_checked.OLI", "fin_plate_checked.OLI");

  // reopen and save again: nothing changes
  const std::string input = File("0016_05.INP");
  run = Run(kSave);
  EXPECT_EQ(run.exit_code, 1) << run.output;
  EXPECT_EQ(File("0016_05.INP"), input);
  EXPECT_EQ(File("0016_05.OLI"), list);
}

// With a version text installed (EXEC/7K-TRAMO/VERSION) the head of the list names it, in the
// printed list beside the title like the other programs' lists.
TEST_F(Fin_Plate_Run, TheListHeadNamesTheInstalledVersion) {
  Prepare("fin_plate_run_version", "fin_plate_checked.INP");
  ASSERT_EQ(mkdir((folder_ + "/7K-TRAMO").c_str(), 0755), 0);
  Write_File(folder_ + "/7K-TRAMO/VERSION", "Version 9.8.7\nzweite Zeile\n");
  const Run_Result run = Run("5\n6\n" + std::string(kSave));
  EXPECT_EQ(run.exit_code, 1) << run.output;
  EXPECT_NE(File("0016_05.OLI").find(" GELENKIGER TR\x8EGERANSCHLUSS - mit Fahnenblech -  \xCES(Version 9.8.7)\xCEr\xCES (Prinzipskizze)\xCEr\n"),
            std::string::npos)
      << File("0016_05.OLI");
  const std::string printed = Pdf_Layout_Text(folder_ + "/0016_05.pdf");
  EXPECT_NE(printed.find("(Version 9.8.7) (Prinzipskizze)"), std::string::npos) << printed;
}

// An overloaded web of the secondary beam: compute shows the error table with its line and no
// list; print and saving write the reviewed list with the problem report and no drawing.
TEST_F(Fin_Plate_Run, OverloadedWebShowsTheErrorTable) {
  Prepare("fin_plate_run_overload", "fin_plate_web_overload.INP");
  const Run_Result run = Run("5\n6\n" + std::string(kSave));
  EXPECT_EQ(run.exit_code, 1) << run.output;
  EXPECT_NE(run.output.find("=== Fehlermeldungen ===\n Querkraft  > 0.9*Vz,pl,d\n"), std::string::npos)
      << run.output;
  EXPECT_EQ(run.output.find("--- Ausgabeliste"), std::string::npos) << run.output;
  EXPECT_NE(run.output.find("Gedruckt: 0016_05.pdf\n"), std::string::npos) << run.output;
  EXPECT_EQ(File("0016_05.pdf").substr(0, 5), "%PDF-");
  const std::string list = File("0016_05.OLI");
  Expect_Reviewed_List_File(list, kBeamjointFixtures + "fin_plate_web_overload.OLI", "fin_plate_web_overload.OLI");
  EXPECT_NE(list.find(" \xCE" "bEs ist folgendes Problem aufgetreten: \xCEr\n"), std::string::npos) << list;
  EXPECT_NE(list.find(" Querkraft  > 0.9*Vz,pl,d\n#END_OF_TEXT\n"), std::string::npos) << list;
  // The printed list names the force and the resistance the line compares. The net web of the
  // IPEA240 (h 237, t 8.3, s 5.2 mm) below four holes of 17 mm: (237 - 8.3 - 4 x 17) x 5.2 mm =
  // 8.356 cm²; tau_R,d = 24 / 1.1 / sqrt(3) = 12.597 kN/cm²: V_z,pl,d = 105.3 kN, 0.9 of it
  // 94.7 kN against V_d = 100 kN (1.06).
  // (read without blanks: the printer sets subscripts apart)
  const std::string printed = Pdf_Layout_Text(folder_ + "/0016_05.pdf");
  std::string squeezed;
  for (char ch : printed)
    if (ch != ' ') squeezed += ch;
  EXPECT_NE(squeezed.find("QuerkraftVd=100.0kN>0.9Vz,pl,d=0.9x105.3kN=94.7kN\nMaximaleAusnutzung1.06>1"),
            std::string::npos)
      << printed;
  EXPECT_EQ(list.find("#SETFLAGS"), std::string::npos) << list;
  // the work files of compute and view are gone
  EXPECT_NE(access((folder_ + "/0016_05.ERG").c_str(), F_OK), 0);
}

}  // namespace
