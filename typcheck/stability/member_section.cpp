/*
 * Turns a member's section, given as a profile name or as plate sizes, into section values, and
 * from these picks the buckling curves. Forming the section comes first, since the curve choice
 * reads the block and shape it fills; its status code is either turned into an error line or, in
 * the steel grade dialog, answered with default curves. The rest reads the member line of the
 * input file, tests steel values and buckling length factors, and derives the buckling length.
 */
#include "common/files/input_text.h"
#include "typcheck/stability/member_section.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "common/dialogs/steel_grade_dialogs.h"
#include "common/frame/file_names.h"
#include "common/oli/glyphs.h"
#include "common/oli/error_list.h"
#include "common/steel/buckling.h"
#include "common/steel/profile_file.h"
#include "platform/zorbgrft/zorbgrft.h"
#include "platform/zorbwin/zorbwin.h"
#include "typcheck/stability/stability_check_texts.h"
#include "typcheck/stability/typified_sections.h"

// Outputs are reset before anything can fail, so no values of an earlier section survive an early
// return. Plate sizes are used only for types other than kSectionRolled, and name only for that
// one.
int Form_Member_Section(int type, const char* name, double b1, double t1, double b2, double t2,
                        double b3, double t3, BDK_Section_Values* block, int* shape,
                        double* root_radius) {
  *block = BDK_Section_Values{};
  *shape = type;
  *root_radius = 0.0;
  float values[kProfileValueCount] = {};
  if (type == kSectionRolled) {
    // The lookup takes the blank-padded name and cuts it at its first blank: work on a copy.
    char sought[kProfileNameLength + 1];
    Pad_Name_16(sought, name != nullptr ? name : "");
    char code[5] = "";
    Read_Profile_Values(sought, values, code);
    // An 'E' at the start of code marks a failed lookup; values must not be used then.
    if (code[0] == 'E') return kMemberProfileUnknown;
    Get_Profile_Shape(sought, shape);
    if (*shape == kShapeNotAllowed) return kMemberProfileRefused;
    *root_radius = values[kPvRootRadius];
  } else {
    block->b1 = b1;
    block->b2 = b2;
    block->b3 = b3;
    block->t1 = t1;
    block->t2 = t2;
    block->t3 = t3;
  }
  // For plate sections values is still all zero here and the dimensions come from block; for
  // rolled ones it is the other way round.
  if (Calc_BDK_Section_Values(type, *shape, values, block) != 0) return kMemberSectionFailed;
  return 0;
}

int Form_Member_Section_Reported(FILE* error_file, int type, const char* name, double b1, double t1,
                                 double b2, double t2, double b3, double t3,
                                 BDK_Section_Values* block, int* shape, double* root_radius) {
  switch (Form_Member_Section(type, name, b1, t1, b2, t2, b3, t3, block, shape, root_radius)) {
    case 0: return 0;
    case kMemberProfileUnknown: return Write_ERR_Line(error_file, 1, Profile_Failure_Text(kTextProfileUnknown));
    case kMemberProfileRefused: return Write_ERR_Line(error_file, 1, kTextProfileRefused);
    default: return Write_ERR_Line(error_file, 1, kTextNoSectionValues);
  }
}

void Get_Section_Buckling_Curves(int type, int shape, const BDK_Section_Values* block,
                                 int* curve_y, int* curve_z, int* curve_T) {
  // The sign tells the curve lookup how the section was made: a welded I (type 1) goes in as -1, a
  // rolled profile with its positive shape.
  const int welded_or_rolled = type == kSectionRolled ? shape : -shape;
  Get_Buckling_Curve(welded_or_rolled, block->h_F, block->b1, block->t1, curve_y, curve_z, curve_T);
}

int Dialog_Steel_Grade_Section(Material_Part* part, int type, const char* name, float b1,
                               float t1, float b2, float t2, float b3, float t3) {
  constexpr double kToCm = 0.1;
  BDK_Section_Values block;
  int shape = 0;
  double r = 0.0;
  // These curves stay in force when the section cannot be formed, so the dialog still opens with b
  // for y and c for z.
  int curve_y = kCurveB, curve_z = kCurveC, curve_T = kCurveC;
  if (Form_Member_Section(type, name, kToCm * b1, kToCm * t1, kToCm * b2, kToCm * t2, kToCm * b3,
                          kToCm * t3, &block, &shape, &r) == 0) {
    Get_Section_Buckling_Curves(type, shape, &block, &curve_y, &curve_z, &curve_T);
  }
  return Dialog_Steel_Grade_Buckling(part, curve_y, curve_z);
}

int Read_Member_Line(FILE* file, float values[4], int* n_y, int* n_z, int text_length) {
  float m[4] = {};
  const int members = Scan_Input(file, " %f %f %f %f", &m[0], &m[1], &m[2], &m[3]);
  char rest[256] = "";
  // One more than text_length leaves room for the terminator: 19 characters need size 20. A
  // negative or too large length falls back to the whole buffer.
  const int size = text_length >= 0 && text_length < static_cast<int>(sizeof rest) ? text_length + 1
                                                                                  : static_cast<int>(sizeof rest);
  Read_Rest_Of_Line(file, rest, size);
  *n_y = *n_z = 0;
  const int found = Scan_Line_Rest(rest, "%d %d", n_y, n_z);
  // A lone count is dropped too, so the supports are either both read or both zero.
  if (found != 2) *n_y = *n_z = 0;
  // Only numbers actually read replace the caller's values; a negative result at the end of the
  // file runs no pass.
  for (int k = 0; k < members && k < 4; ++k) values[k] = m[k];
  // a damaged rest counts as a line without its members
  if (found == kDamagedLineRest) return 0;
  return members < 0 ? 0 : members;
}

int Check_Member_Steel(FILE* error_file, const Material_Entry* steel) {
  // a value that is not a number fails too
  int status = 0;
  if (!(steel->fy > 0.0f) || !(steel->fy_thick > 0.0f)) {
    status = Write_ERR_Line(error_file, 1, "Streckgrenze <= 0; Stahlsorte wählen!");
  }
  // Tested even after a failed yield strength, so one run can report both faults.
  if (!(steel->E > 0.0f) || !(steel->G > 0.0f)) {
    status = Write_ERR_Line(error_file, 1, "E-Modul oder Schubmodul <= 0; Stahlsorte wählen!");
  }
  return status != 0 ? 1 : 0;
}

// Meant for a nonzero status of Form_Member_Section: every other value, 0 included, ends in the
// message about dimensions.
int Write_Member_Section_Error(FILE* error_file, int status) {
  switch (status) {
    case kMemberProfileUnknown: Write_ERR_Line(error_file, 1, Profile_Failure_Text("Profil nicht bekannt")); break;
    case kMemberProfileRefused: Write_ERR_Line(error_file, 1, "Profil nicht zugelassen"); break;
    default:
      Write_ERR_Line(error_file, 1, "Querschnittswerte nicht berechenbar; Abmessungen prüfen!");
      break;
  }
  return 1;
}

char Buckling_Curve_Letter(int curve) {
  // The index into "abc" relies on kCurveA being 0 and the curves following one another; anything
  // outside gives 'd'.
  return curve >= kCurveA && curve <= kCurveC ? "abc"[curve] : 'd';
}

// With n supports the length is split into n + 1 equal fields and beta is ignored: L = 6000 and n
// = 2 give 2000. Without supports, beta = 0.7 gives 4200.
double Member_Buckling_Length(double L, double beta, int n) { return n >= 1 ? L / (n + 1) : beta * L; }

// Stops at the first violation, so the user sees one message per call.
int Refuse_Member_Factors(double beta_0, double beta_y, double beta_z, int n_y, int n_z,
                          const Member_Factor_Limits* limits) {
  constexpr double kUnitFactorTolerance = 0.01;
  char text[160];
  if (beta_0 < limits->lower || beta_0 > limits->beta_0_upper) {
    snprintf(text, sizeof text, "Unzulässiger Eingabewert für %s0\n Wertebereich: 0.5 <= %s0 <= 1.0",
             kGlyphBeta, kGlyphBeta);
    PrintMessage_(text);
    return 1;
  }
  const struct {
    double beta;
    const char* axis;
  } factors[2] = {{beta_y, "y"}, {beta_z, "z"}};
  // For y and z only the lower limit is tested; range_end merely completes the message text.
  for (const auto& factor : factors) {
    if (factor.beta < limits->lower) {
      snprintf(text, sizeof text, "Unzulässiger Eingabewert für %s%s\n Wertebereich: 0.5 <= %s%s%s",
               kGlyphBeta, factor.axis, kGlyphBeta, factor.axis, limits->range_end);
      PrintMessage_(text);
      return 1;
    }
  }
  // Supports make Member_Buckling_Length ignore the factor, so one that differs from 1 would be
  // lost without notice. The tolerance lets 1.005 pass with supports, while 0.7 is refused.
  if (std::fabs(beta_z - 1.0) > kUnitFactorTolerance && n_z > 0) {
    PrintMessage_("Zwischenstützungen nz sind nur sinnvoll für Knicklängenbeiwert = 1 !");
    return 1;
  }
  if (std::fabs(beta_y - 1.0) > kUnitFactorTolerance && n_y > 0) {
    PrintMessage_("Zwischenstützungen ny sind nur sinnvoll für Knicklängenbeiwert = 1 !");
    return 1;
  }
  return 0;
}

