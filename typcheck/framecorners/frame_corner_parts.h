// What the two frame corners (strap corner, proof type 10, and end-plate corner, proof type 13)
// have in common: the members part of their geometry (two named I sections with their plates),
// the loads part with its two load cases, and the sheets that edit them. Each corner keeps its
// own record and its own entries; these do the work that is the same for both.
#pragma once

#include <cstdio>

#include "common/files/input_text.h"
#include "common/frame/file_names.h"
#include "common/oli/error_list.h"
#include "common/steel/profile_file.h"

// --- section kinds ------------------------------------------------------------------------------

// Both corners number the section kind of a member alike: taken by name from the profile file,
// or built from the four plates of the record (typified or welded).
constexpr int kCornerSectionRolled = 1;
constexpr int kCornerSectionBuilt = 2;

// --- column web panel --------------------------------------------------------------------------

// The shear of the column web panel of a frame corner by statics, kN. The top rafter flange's
// force T_rafter = M / h - H / 2 (M the rafter moment at the panel's centre, kNcm, h the distance
// of the rafter flanges, H the rafter's horizontal force, kN) enters a panel whose column ends at
// the corner, so only the panel takes it on. At the panel's lower edge the bottom flange's force
// less the column shear gives T_column = M / h + H / 2 - V, equal to T_rafter when V balances H.
// The direction of V follows from that balance (engineers give the column shear in either sign
// convention): only its magnitude is taken; without a horizontal force (|H| within the
// tolerance) the direction that gives the larger shear. T is the larger of the two in magnitude
// (with its sign); unbalanced is 1 when the two differ by more than kCornerBalanceTolerance.
struct Corner_Panel_Shear {
  double T_rafter;
  double T_column;
  double T;
  int unbalanced;
};
// Given forces rounded to 0.1 kN (and a sloped rafter's components) do not balance exactly.
constexpr double kCornerBalanceTolerance = 0.1;  // kN
Corner_Panel_Shear Frame_Corner_Panel_Shear(double M_over_h, double H, double V_column);

// --- loads part ---------------------------------------------------------------------------------

// The loads of a frame corner by value (the records are byte-packed, so no pointer into them is
// handed on). Invariant: the file's order: value[0..5] the load case "Lastfall min. M Riegel"
// (column N, V, M, rafter N, V, M), value[6..11] the same of "Lastfall max. M Riegel"; forces
// in kN, moments in kNm.
struct Corner_Loads {
  float gamma_M = 0.0f;
  float value[12] = {};
};

// The loads from γ_M and the six values of each load case (column N, V, M, rafter N, V, M), as
// the record setters take them.
Corner_Loads Corner_Loads_Of_Cases(float gamma_M, const float min_case[6],
                                   const float max_case[6]);
// 1 when γ_M and all twelve values are finite, else 0.
int Corner_Loads_Finite(const Corner_Loads& loads);
// Writes " %f\n" (γ_M) and two lines " %f %f %f %f %f %f\n" (min. M, max. M). Returns 0, or 102
// after the "Schreibfehler !!!" box.
int Write_Corner_Loads(FILE* file, const Corner_Loads& loads);
// Reads γ_M and the two lines into loads; what was read before a value failed stays. Returns 0,
// or 101 after the "Lesefehler !!!" box.
int Read_Corner_Loads(FILE* file, Corner_Loads* loads);

// The loads sheet "BELASTUNG": six rows, the two load cases side by side, and γ_M below.
// loads (read, written) holds the values the sheet opens with and, after OK, those entered
// (rounded to single precision). help is the sheet's help topic, ok_event and cancel_event the
// ids of its two buttons. accept (may be null) is asked on OK with the entered values; when it
// returns false it has shown why and the sheet stays open. Returns 0 after OK, 1 after cancel
// (loads unchanged).
int Edit_Corner_Loads(Corner_Loads* loads, const char* help, int ok_event, int cancel_event,
                      bool (*accept)(const Corner_Loads& entered));

// --- members part -------------------------------------------------------------------------------

// The members part of a corner's geometry part G: the column and the rafter, each a name, a
// section kind and its plates b1, t1, b3, t3 (mm). G holds the fields column_name[17],
// column_type, column_b1 .. column_t3 and the same for rafter_; both geometry parts do.

// Stores the members into g; a null name is the empty name, padded to 16 characters.
template <typename G>
void Store_Corner_Members(G* g, const char* column_name, const char* rafter_name, int column_type,
                          float column_b1, float column_t1, float column_b3, float column_t3,
                          int rafter_type, float rafter_b1, float rafter_t1, float rafter_b3,
                          float rafter_t3) {
  Pad_Name_16(g->column_name, column_name != nullptr ? column_name : "");
  Pad_Name_16(g->rafter_name, rafter_name != nullptr ? rafter_name : "");
  g->column_type = column_type;
  g->column_b1 = column_b1;
  g->column_t1 = column_t1;
  g->column_b3 = column_b3;
  g->column_t3 = column_t3;
  g->rafter_type = rafter_type;
  g->rafter_b1 = rafter_b1;
  g->rafter_t1 = rafter_t1;
  g->rafter_b3 = rafter_b3;
  g->rafter_t3 = rafter_t3;
}

// Writes the two quoted names, then " %d\n %f %f %f %f\n" for the column and for the rafter.
// Returns 0, or 102 after the "Schreibfehler !!!" box.
template <typename G>
int Write_Corner_Members(FILE* file, const G& g) {
  if (Write_Quoted_Name(file, g.column_name) != 0) return Show_Write_Error();
  if (Write_Quoted_Name(file, g.rafter_name) != 0) return Show_Write_Error();
  const int printed = fprintf(file, " %d\n %f %f %f %f\n %d\n %f %f %f %f\n", g.column_type,
                              g.column_b1, g.column_t1, g.column_b3, g.column_t3, g.rafter_type,
                              g.rafter_b1, g.rafter_t1, g.rafter_b3, g.rafter_t3);
  return Written(file, printed) ? 0 : Show_Write_Error();
}

// Reads what Write_Corner_Members writes. The values converted before one failed are stored, in
// the file's order. Returns 0, or 101 after the "Lesefehler !!!" box.
template <typename G>
int Read_Corner_Members(FILE* file, G* g) {
  char name[17] = "";
  if (Read_Quoted_Name(file, name) != 0) return Show_Read_Error();
  snprintf(g->column_name, sizeof g->column_name, "%s", name);
  if (Read_Quoted_Name(file, name) != 0) return Show_Read_Error();
  snprintf(g->rafter_name, sizeof g->rafter_name, "%s", name);

  // The record is byte-packed: read into locals, then store what was converted.
  int column_type = 0, rafter_type = 0;
  float c[4] = {}, r[4] = {};
  const int count = Scan_Input(file, " %d %f %f %f %f %d %f %f %f %f", &column_type, &c[0], &c[1],
                           &c[2], &c[3], &rafter_type, &r[0], &r[1], &r[2], &r[3]);
  const int n = count < 0 ? 0 : count;
  if (n > 0) g->column_type = column_type;
  if (n > 1) g->column_b1 = c[0];
  if (n > 2) g->column_t1 = c[1];
  if (n > 3) g->column_b3 = c[2];
  if (n > 4) g->column_t3 = c[3];
  if (n > 5) g->rafter_type = rafter_type;
  if (n > 6) g->rafter_b1 = r[0];
  if (n > 7) g->rafter_t1 = r[1];
  if (n > 8) g->rafter_b3 = r[2];
  if (n > 9) g->rafter_t3 = r[3];
  return count == 10 ? 0 : Show_Read_Error();
}

// --- member halves of the geometry sheet --------------------------------------------------------

// The plates of one member as the geometry sheet shows them (mm).
struct Corner_Plates {
  double b1 = 0.0, t1 = 0.0, b3 = 0.0, t3 = 0.0;
};

// One member half of a geometry sheet: its section kind, name, plates and the handles of the
// elements whose activity follows the kind (0 until the sheet has them).
struct Member_Half {
  int kind = kCornerSectionRolled;
  char name[kProfileNameLength + 1] = "";
  Corner_Plates plates;
  int name_field = 0;
  int profile_button = 0;
  int built_button = 0;  // the radio button of the built section
  int plate_fields[4] = {};
};

// The plates of a rolled section from the profile file, in mm: b1 = b, t1 = t_f,
// b3 = h - 2 t_f, t3 = t_w. A section that is not found gives zeros.
Corner_Plates Profile_Plates(const char* name);

// The halves open with the record: kind (anything but built opens as rolled) and name.
template <typename G>
void Open_Member_Names(const G& g, Member_Half* column, Member_Half* rafter) {
  rafter->kind = g.rafter_type == kCornerSectionBuilt ? kCornerSectionBuilt : kCornerSectionRolled;
  column->kind = g.column_type == kCornerSectionBuilt ? kCornerSectionBuilt : kCornerSectionRolled;
  snprintf(rafter->name, sizeof rafter->name, "%s", g.rafter_name);
  snprintf(column->name, sizeof column->name, "%s", g.column_name);
}

// The plates the halves open with: those of the profile for a rolled member, those of the
// record for a built one (the rafter first).
template <typename G>
void Open_Member_Plates(const G& g, Member_Half* column, Member_Half* rafter) {
  rafter->plates = rafter->kind == kCornerSectionRolled
                       ? Profile_Plates(rafter->name)
                       : Corner_Plates{g.rafter_b1, g.rafter_t1, g.rafter_b3, g.rafter_t3};
  column->plates = column->kind == kCornerSectionRolled
                       ? Profile_Plates(column->name)
                       : Corner_Plates{g.column_b1, g.column_t1, g.column_b3, g.column_t3};
}

// Lays out the four plate fields b1, t1, b3, t3 of a half: each field at (field_x, row_y[k])
// with its label 30 pixels to the left and "mm" 56 to the right, connected as "<member> b1".
void Add_Plate_Fields(Member_Half* half, const char* member, int field_x, const int row_y[4]);

// A rolled member edits its name (plates from the profile file, not editable); a built one its
// plates.
void Apply_Kind(Member_Half* half);

// A rolled member's name was chosen or typed: its plates come from the profile file.
void Take_Profile(Member_Half* half);

// The profile button of a half was pressed: the profile manager's choice becomes its name and
// plates. No choice, or a name that begins with a blank, keeps the section.
void Choose_Profile(Member_Half* half);

// The rafter-slope row of a geometry sheet at (x1, y1): the text "Riegelneigung 0" at (text_x,
// text_y), the limits "≤ α ≤ 7°" as single glyph texts from x 140 on, and the slope field
// (degrees) at (200, field_y), width characters in format, sending event, connected as
// "Riegelneigung". Positions in pixels from the sheet's corner. Returns the field's handle.
int Add_Slope_Row(int x1, int y1, int text_x, int text_y, int field_y, int width,
                  const char* format, int event, double* slope);

// The rafter rib field: editable only when the haunch has both its length and its height
// (from 0.01 mm on); without one the rib thickness is 0.
void Apply_Haunch(int rib_field, double length, double height, double* rib);
