/*
 * Builds the parts that the geometry sheets of the member checks share: picture choice, plate
 * labels, fields and buttons. The Add and Show functions place their elements on the sheet that is
 * current when they are called, so the caller must have it open. Add_Member_Plate_Fields yields
 * the field handles that Show_Member_Plate_Labels then needs to name the fields. A chosen profile
 * name goes through Member_Profile_Plates, which returns plates in mm for the fields and a shape
 * code that selects the picture. Arrays of plates, handles and bits all follow the Member_Plate
 * order.
 */
#include "typcheck/stability/member_section_sheet.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "common/oli/glyphs.h"
#include "common/steel/buckling.h"
#include "platform/zorbgrft/zorbgrft.h"
#include "platform/zorbwin/zorbwin.h"
#include "typcheck/stability/member_section.h"
#include "typcheck/stability/typified_sections.h"

// The type decides first. Only types without a case of their own, such as the rolled one, reach
// the second switch, so shape is ignored for the typified sections handled above it.
const char* Member_Section_Picture(int type, int shape) {
  switch (type) {
    case kSectionWeldedI: return "TRMOQ001.RPC";
    case kSectionWeldedT: return "TRMOQ002.RPC";
    case kSectionWeldedChannel: return "TRMOQ003.RPC";
    case kSectionWeldedAngle: return "TRMOQ004.RPC";
    case kSectionRoundTube: return "TRMOQ006.RPC";
    case kSectionRectangularTube: return "KRVQ007a.RPC";
    default: break;
  }
  switch (shape) {
    case kShapeI: return "TRMOQ000.RPC";
    case kShapeT: return "TRMOQ002.RPC";
    case kShapeChannel: return "TRMOQ003.RPC";
    case kShapeAngle: return "TRMOQ004.RPC";
    case kShapeCircularHollow: return "TRMOQ006.RPC";
    case kShapeRectangularHollow: return "TRMOQ007.RPC";
    default: return "TRMOQ005.RPC";
  }
}

void Show_Member_Plate_Labels(int type, const int plate_field[kMemberPlateCount], int label_x,
                              int label_y) {
  // Two texts are kept per field: the glyph label drawn on the sheet and a plain name attached to
  // the field's handle. Both tables must stay in Member_Plate order because one index k serves
  // them and plate_field.
  const char* drawn[kMemberPlateCount] = {kLabel_b_1, kLabel_b_2, kLabel_b_3,
                                          kLabel_t_1, kLabel_t_2, kLabel_t_3};
  const char* names[kMemberPlateCount] = {"b1", "b2", "b3", "t1", "t2", "t3"};
  // Tubes reuse the ordinary plate fields: b1 holds the diameter d and t1 the wall s. Fields a
  // tube does not use keep their usual labels.
  if (type == kSectionRoundTube) {
    drawn[kPlateB1] = names[kPlateB1] = "d";
    drawn[kPlateT1] = names[kPlateT1] = "s";
  } else if (type == kSectionRectangularTube) {
    drawn[kPlateB1] = names[kPlateB1] = "h";
    drawn[kPlateB2] = names[kPlateB2] = "b";
    drawn[kPlateT1] = names[kPlateT1] = "s";
  }
  for (int k = 0; k < kMemberPlateCount; ++k) {
    // The row step of 24 must equal the one in Add_Member_Plate_Fields, or labels and fields drift
    // apart; k = 5 stands 120 pixels below the first row.
    Draw_Special_Text_to_PS_(label_x, label_y + 24 * k, drawn[k], 0, 2);
    Add_Aligned_Connected_Text_to_Button_of_PS_(plate_field[k], names[k], _BLACK_CI, _DGREY_CI);
  }
}

int Member_Profile_Plates(const char* name, double plate[kMemberPlateCount], int* shape) {
  *shape = kShapeNotAllowed;
  Get_Profile_Shape(name, shape);
  // A refused shape ends here, before the section values are formed, with the plates untouched.
  if (*shape == kShapeNotAllowed) return kMemberProfileRefused;
  BDK_Section_Values block;
  double r = 0.0;
  int formed_shape = 0;
  // The zero plates are placeholders, as a rolled section takes its dimensions from the name. The
  // shape and root radius returned here are dropped; the caller's shape comes from
  // Get_Profile_Shape.
  const int status = Form_Member_Section(kSectionRolled, name, 0, 0, 0, 0, 0, 0, &block, &formed_shape, &r);
  if (status != 0) return status;
  const double cm[kMemberPlateCount] = {block.b1, block.b2, block.b3, block.t1, block.t2, block.t3};
  // The block holds cm and the sheet shows mm, so a flange of 20 cm becomes 200. The copy runs
  // only after success, which keeps the old plates on any failure.
  for (int k = 0; k < kMemberPlateCount; ++k) plate[k] = 10.0 * cm[k];
  return 0;
}

int Member_Active_Plates(int type) {
  switch (type) {
    // Six set bits, 0 to 5, one for each plate.
    case kSectionWeldedI: return 0x3F;
    case kSectionWeldedT:
    // Bits 0, 2, 3 and 5, which gives 1 + 4 + 8 + 32 = 45.
    case kSectionWeldedChannel: return 1 << kPlateB1 | 1 << kPlateB3 | 1 << kPlateT1 | 1 << kPlateT3;
    case kSectionWeldedAngle:
    case kSectionRoundTube: return 1 << kPlateB1 | 1 << kPlateT1;
    case kSectionRectangularTube: return 1 << kPlateB1 | 1 << kPlateB2 | 1 << kPlateT1;
    default: return 0;
  }
}

int Member_Support_Count(double n) {
  constexpr double kMaxSupports = 99.0;
  // The NaN test must come before the clamp, since NaN passes through it and its conversion to int
  // is undefined. The cast cuts off decimals after clamping: 2.9 gives 2, -3 gives 0 and 150 gives
  // 99.
  return static_cast<int>(std::clamp(std::isnan(n) ? 0.0 : n, 0.0, kMaxSupports));
}

void Add_Member_Factor_Fields(int field_x, int label_x, int y, const int ids[3], double* beta_y,
                              double* beta_z, double* beta_0) {
  constexpr int kRowText = 13;  // baseline of a row's text below the row's top
  constexpr double kBetaMin = 0.5, kBetaMax = 10.0, kBeta0Max = 1.0, kBetaStep = 0.05;
  // One table entry per row, in the same order as ids: β_y, β_z, β_0. Each entry points at the
  // caller's variable, so the field edits that value directly.
  const struct {
    const char* format;
    const char* glyph;
    double* value;
    double max;
    const char* name;
  } factors[3] = {{"Knicklängenbeiwert %s", kLabel_beta_y, beta_y, kBetaMax, "Knicklängenbeiwert y"},
                  {"Knicklängenbeiwert %s", kLabel_beta_z, beta_z, kBetaMax, "Knicklängenbeiwert z"},
                  {"Wölbeinspanngsgrad %s", kLabel_beta_0, beta_0, kBeta0Max, "Wölbeinspanngsgrad"}};
  for (int k = 0; k < 3; ++k) {
    char label[48];
    snprintf(label, sizeof label, factors[k].format, factors[k].glyph);
    const int row_y = y + 28 * k;
    Draw_Special_Text_to_PS_(label_x, row_y + kRowText, label, 0, 2);
    const int field = Add_Float_to_PS_(field_x, row_y, 5, "%5.2f", 1, ids[k], factors[k].value);
    Add_Aligned_Connected_Text_to_Button_of_PS_(field, factors[k].name, _BLACK_CI, _DGREY_CI);
    // Only the upper end differs between rows: the β_0 row stops at 1, the two buckling-length
    // rows at 10.
    Add_SingleStep_to_Float_(field, kBetaMin, kBetaStep, factors[k].max);
  }
}

// Both counts are edited as doubles, which Member_Support_Count turns into integers. The two
// fields share one event id, so the id alone does not tell which of them changed.
void Add_Member_Support_Fields(int label_x, int x, int y, int event, double* n_y, double* n_z) {
  constexpr int kRowText = 13;  // baseline of a row's text below the row's top
  constexpr int kLabelGap = 20, kSecondField = 60;
  Draw_Funny_Text_to_PS_(label_x, y + kRowText, "Zwischenstützungen", 0, 2);
  Draw_Funny_Text_to_PS_(x - kLabelGap, y + kRowText, "ny", 0, 2);
  const int ny_field = Add_Float_to_PS_(x, y, 2, "%2.0f", 1, event, n_y);
  Add_Aligned_Connected_Text_to_Button_of_PS_(ny_field, "Zwischenstützungen ny", _BLACK_CI, _DGREY_CI);
  Draw_Funny_Text_to_PS_(x + kSecondField - kLabelGap, y + kRowText, "nz", 0, 2);
  const int nz_field = Add_Float_to_PS_(x + kSecondField, y, 2, "%2.0f", 1, event, n_z);
  Add_Aligned_Connected_Text_to_Button_of_PS_(nz_field, "Zwischenstützungen nz", _BLACK_CI, _DGREY_CI);
}

void Add_Member_Profile_Fields(int x, int y, int name_event, int manager_event,
                               char name[kProfileNameLength + 1], int* name_field,
                               int* manager_button) {
  *name_field = Add_Text_to_PS_(x, y, kProfileNameLength, name_event, name);
  Add_Aligned_Connected_Text_to_Button_of_PS_(*name_field, "Profilname", _BLACK_CI, _DGREY_CI);
  *manager_button = Add_Single_Button_to_PS_(x + 170, y - 2, 1, manager_event, nullptr,
                                             &_SYMBOLIC_MORE_RASTER, 0);
  Add_Aligned_Connected_Text_to_Button_of_PS_(*manager_button, "Profilmanager", _BLACK_CI,
                                              _DGREY_CI);
}

void Add_Member_Plate_Fields(int x, int unit_x, int y, int event, double plate[kMemberPlateCount],
                             int plate_field[kMemberPlateCount]) {
  constexpr int kRowText = 13;  // baseline of a row's text below the row's top
  // Stores each handle at its plate's index, so the bits of Member_Active_Plates can be matched to
  // plate_field by the same k.
  for (int k = 0; k < kMemberPlateCount; ++k) {
    const int row_y = y + 24 * k;
    plate_field[k] = Add_Float_to_PS_(x, row_y, 6, "%6.1f", 1, event, &plate[k]);
    Draw_Funny_Text_to_PS_(unit_x, row_y + kRowText, "mm", 0, 2);
  }
}

int Add_Member_Sheet_Buttons(int cancel_x, int help_x, int ok_x, int y, int cancel_event,
                             int ok_event, const char* help_topic) {
  const int cancel = Add_Single_Button_to_PS_(cancel_x, y, 1, cancel_event, nullptr,
                                              &_SYMBOLIC_BREAK_RASTER, 0);
  Add_Help_to_PS_(help_x, y + 2, help_topic);
  Add_Single_Button_to_PS_(ok_x, y, 1, ok_event, nullptr, &_SYMBOLIC_OK_RASTER, 0);
  return cancel;
}

bool Choose_Member_Profile(char chosen[kProfileNameLength + 1]) {
  // The name is looked at only after the manager has returned 0. A first character that is blank
  // or the terminator counts as no choice, which also covers a blank-padded empty name.
  return Choose_Profile_With_Manager(chosen) == 0 && chosen[0] != '\0' && chosen[0] != ' ';
}
