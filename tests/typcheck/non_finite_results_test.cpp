// The design checks of every proof type on its saved input file, with one input value that is a
// valid number but makes a result infinite or no number: the check stops with the error line
// " Ergebnis nicht berechenbar; Eingabewerte prüfen!" instead of stating a verdict, and the
// unchanged component still passes without it.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "common/frame/module_drivers.h"
#include "common/frame/start_up.h"
#include "tests/support/run_program.h"
#include "typcheck/columnbases/anchored_column_base.h"
#include "typcheck/columnbases/deep_column_base.h"
#include "typcheck/columnbases/hinged_column_base.h"
#include "typcheck/columnbases/low_column_base.h"
#include "typcheck/columnbases/pocket_foundation.h"
#include "typcheck/framecorners/end_plate_frame_corner.h"
#include "typcheck/framecorners/strap_frame_corner.h"
#include "typcheck/splices/angle_cleat_connection.h"
#include "typcheck/splices/bending_splice.h"
#include "typcheck/splices/end_plate_splice.h"
#include "typcheck/splices/purlin_splice.h"
#include "typcheck/splices/tension_splice.h"
#include "typcheck/splices/typified_shear_connection.h"
#include "typcheck/splices/unstiffened_beam_connection.h"
#include "typcheck/stability/lateral_buckling_axial.h"
#include "typcheck/stability/lateral_buckling_biaxial.h"
#include "typcheck/stability/lateral_buckling_restraint.h"
#include "typcheck/stability/lateral_buckling_uniaxial.h"
#include "typcheck/stability/plate_buckling_panel.h"
#include "typcheck/thinwall/thin_walled_stress.h"

namespace {

// The error line the check ends with (code page 850: ü is 0x81).
const char kNotFinite[] = "Ergebnis nicht berechenbar; Eingabewerte pr\x81" "fen!";

template <typename Record>
Record* As(void* record) {
  return static_cast<Record*>(record);
}

struct Hostile_Case {
  int proof_type;
  const char* what;
  void (*change)(void* record);
};

// gamma_M = 1e-45 divides a resistance into infinity; a length or load of 3.4e38 multiplies an
// area or moment beyond the range; a negative length takes a root of a negative number.
const Hostile_Case kCases[] = {
    {1, "gamma_M = 1e-45", [](void* r) { As<Nachweis_Record_1>(r)->loads.gamma_M = 1e-45f; }},
    {1, "t_b = 3.4e38", [](void* r) { As<Nachweis_Record_1>(r)->geometry.t_b = 3.4e38f; }},
    {2, "gamma_M = 1e-45", [](void* r) { As<Nachweis_Record_2>(r)->loads.gamma_M = 1e-45f; }},
    {3, "gamma_M = 1e-45", [](void* r) { As<Nachweis_Record_3>(r)->loads.gamma_M = 1e-45f; }},
    {3, "t_S = 3.4e38", [](void* r) { As<Nachweis_Record_3>(r)->geometry.t_S = 3.4e38f; }},
    {4, "gamma_M = 1e-45", [](void* r) { As<Nachweis_Record_4>(r)->loads.gamma_M = 1e-45f; }},
    {4, "a = 3.4e38", [](void* r) { As<Nachweis_Record_4>(r)->geometry.a = 3.4e38f; }},
    {5, "gamma_M = 1e-45", [](void* r) { As<Nachweis_Record_5>(r)->loads.gamma_M = 1e-45f; }},
    {5, "l_Z = -1", [](void* r) { As<Nachweis_Record_5>(r)->geometry.l_z = -1.0f; }},
    {6, "gamma_M = 1e-45", [](void* r) { As<Nachweis_Record_6>(r)->loads.gamma_M = 1e-45f; }},
    {7, "gamma_M = 1e-45", [](void* r) { As<Nachweis_Record_7>(r)->loads.gamma_M = 1e-45f; }},
    {7, "L = 3.4e38", [](void* r) { As<Nachweis_Record_7>(r)->geometry.L = 3.4e38f; }},
    {8, "gamma_M = 1e-45", [](void* r) { As<Nachweis_Record_8>(r)->loads.gamma_M = 1e-45f; }},
    {8, "n = 0", [](void* r) { As<Nachweis_Record_8>(r)->geometry.n = 0.0f; }},
    {9, "gamma_M = 1e-45", [](void* r) { As<Nachweis_Record_9>(r)->loads.gamma_M = 1e-45f; }},
    {9, "n = 0", [](void* r) { As<Nachweis_Record_9>(r)->geometry.n = 0.0f; }},
    {10, "gamma_M = 1e-45", [](void* r) { As<Nachweis_Record_10>(r)->loads.gamma_M = 1e-45f; }},
    {11, "gamma_M = 1e-45", [](void* r) { As<Nachweis_Record_11>(r)->loads.gamma_M = 1e-45f; }},
    {11, "t = 3.4e38", [](void* r) { As<Nachweis_Record_11>(r)->geometry.t = 3.4e38f; }},
    {12, "gamma_M = 1e-45", [](void* r) { As<Nachweis_Record_12>(r)->loads.gamma_M = 1e-45f; }},
    {12, "L = 1e-45", [](void* r) { As<Nachweis_Record_12>(r)->geometry.L = 1e-45f; }},
    {13, "gamma_M = 1e-45", [](void* r) { As<Nachweis_Record_13>(r)->loads.gamma_M = 1e-45f; }},
    {15, "gamma_M = 1e-45", [](void* r) { As<Nachweis_Record_15>(r)->loads.gamma_M = 1e-45f; }},
    {21, "gamma_M = 1e-45", [](void* r) { As<Nachweis_Record_21>(r)->loads.gamma_M = 1e-45f; }},
    {22, "gamma_M = 1e-45", [](void* r) { As<Nachweis_Record_22>(r)->loads.gamma_m = 1e-45f; }},
    {23, "gamma_M = 1e-45", [](void* r) { As<Nachweis_Record_23>(r)->loads.gamma_M = 1e-45f; }},
    {24, "gamma_M = 1e-45", [](void* r) { As<Nachweis_Record_24>(r)->loads.gamma_M = 1e-45f; }},
    {25, "gamma_M = 1e-45", [](void* r) { As<Nachweis_Record_25>(r)->loads.gamma_M = 1e-45f; }},
    {26, "gamma_M = 1e-45", [](void* r) { As<Nachweis_Record_26>(r)->loads.gamma_M = 1e-45f; }},
};

const Module_Driver* Module_Of(int proof_type) {
  for (const Proof_Type_Row& row : g_proof_type_table)
    if (row.proof_type == proof_type) return row.module;
  return nullptr;
}

// Reads the saved input file of the proof type into its working record; true when it reads.
bool Read_Saved(const Module_Driver* module, int proof_type) {
  memcpy(module->record, module->defaults, module->record_size);
  const std::string path =
      std::string(ZORB_SOURCE_DIR) + "/tests/fixtures/input_files/typcheck_" + std::to_string(proof_type) + ".INP";
  FILE* file = fopen(path.c_str(), "r");
  if (file == nullptr) return false;
  const int status = module->read_record(file, module->record);
  fclose(file);
  return status == 0;
}

// The check's status and its error lines.
int Run_Check(const Module_Driver* module, std::string* lines) {
  FILE* error_file = tmpfile();
  const int status = module->nachweis(module->record, error_file, nullptr);
  rewind(error_file);
  *lines = Read_Stream(error_file);
  fclose(error_file);
  return status;
}

TEST(Non_Finite_Results, ACheckWhoseResultIsNoNumberStopsWithAnErrorLine) {
  setenv("ZORBWIN_QUIET", "1", 1);
  setenv("ZORBWIN_EVENTS", "/dev/null", 1);
  setenv("DATA", ZORB_BUILD_DIR "/data", 1);
  for (const Hostile_Case& c : kCases) {
    SCOPED_TRACE(std::to_string(c.proof_type) + ": " + c.what);
    const Module_Driver* module = Module_Of(c.proof_type);
    ASSERT_NE(module, nullptr);
    ASSERT_TRUE(Read_Saved(module, c.proof_type));
    std::string lines;
    const int unchanged = Run_Check(module, &lines);
    EXPECT_EQ(lines.find(kNotFinite), std::string::npos) << lines;

    ASSERT_TRUE(Read_Saved(module, c.proof_type));
    c.change(module->record);
    EXPECT_NE(Run_Check(module, &lines), 0);
    // the check stops before a verdict: with this error line, or an input line of its own
    if (unchanged == 0) {
      EXPECT_NE(lines.find(kNotFinite), std::string::npos) << lines;
    }
    EXPECT_FALSE(lines.empty());
  }
}

}  // namespace
