// End-plate frame corner: the component record, its built-in defaults and its part of the
// input file.
#include <cmath>
#include <cstdio>
#include <cstring>

#include "common/files/input_text.h"
#include "common/frame/file_names.h"
#include "common/oli/error_list.h"
#include "common/steel/steel_record_parts.h"
#include "typcheck/framecorners/end_plate_frame_corner.h"
#include "typcheck/framecorners/end_plate_frame_corner_state.h"
#include "typcheck/framecorners/frame_corner_parts.h"

int NT13_Plate_To_Design = 0;

namespace {

// End-plate thicknesses below this one (mm) are designed by the check.
constexpr float kPlateToDesignLimit = 0.001f;
// Room of the rest of the slope line, which holds the overhang position (19 characters).
constexpr int kSlopeRestSize = 20;
// Room of the rest of the plate-thickness line, which holds the entered haunch height.
constexpr int kRestOfLineSize = 200;

// Haunch heights from this one on (mm) show the picture with the haunch.
constexpr float kHaunchPictureLimit = 0.001f;

// Built-in defaults: an HE400A column and an HE400A rafter, a typified connection with a 15 mm
// end plate, 15 mm rafter ribs, a haunch of 340 x 240 mm entered (not in effect for the
// typified kind), M20 10.9 bolts (SL, 1 mm clearance), γ_M = 1.1 and the internal forces of both
// load cases. The material part is all zero (mode 0, grade 0): the check refuses to run until
// the steel grades are chosen in the material dialog.
constexpr Nachweis_Record_13 Make_Default_Record_13() {
  Nachweis_Record_13 record{};
  Geometry_Part_13& g = record.geometry;
  constexpr char kHE400A[] = "HE400A";
  for (int i = 0; kHE400A[i] != '\0'; ++i) {
    g.column_name[i] = kHE400A[i];
    g.rafter_name[i] = kHE400A[i];
  }
  g.column_type = kSectionRolled_13;
  g.rafter_type = kSectionRolled_13;
  g.rafter_slope = 5.0f;
  g.buckling_stiffener = 0;
  g.haunch_length = 340.0f;
  g.haunch_height = 240.0f;
  g.haunch_height_entered = 0.0f;
  g.end_plate_thickness = 15.0f;
  g.rafter_rib_thickness = 15.0f;
  g.column_rib_thickness = 0.0f;
  g.connection_kind = kConnectionTypified_13;
  g.four_bolts_per_row = 0;
  g.serviceability_check = 0;
  g.elastic_limit_factor = 0.0f;
  g.overhang_bottom = 0.0f;
  g.c1u = 50.0f;
  g.overhang_top = 25.0f;
  g.c1o = 0.0f;
  g.ih_type = 0;
  g.typified_overhang_side = 0;
  g.overhang_position = kOverhangBottom_13;
  record.bolts.size = 2;        // M20
  record.bolts.bolt_class = 3;  // 10.9
  record.bolts.state = kBoltStateSL;
  record.bolts.clearance = 1.0f;
  Loads_Part_13& l = record.loads;
  l.gamma_M = 1.1f;
  l.column_N[0] = -79.1f;
  l.column_N[1] = 10.3f;
  l.column_V[0] = 18.5f;
  l.column_V[1] = 6.8f;
  l.column_M[0] = -197.0f;
  l.column_M[1] = 102.2f;
  l.rafter_N[0] = -19.4f;
  l.rafter_N[1] = 1.8f;
  l.rafter_V[0] = 53.1f;
  l.rafter_V[1] = 19.3f;
  l.rafter_M[0] = -197.0f;
  l.rafter_M[1] = 102.2f;
  return record;
}

bool Finite(float value) { return std::isfinite(value); }


}  // namespace

Nachweis_Record_13 g_nachweis_record_13 = Make_Default_Record_13();
const Nachweis_Record_13 kDefault_Nachweis_Record_13 = Make_Default_Record_13();

int Set_Geometry_13(Nachweis_Record_13* record, const char* column_name, const char* rafter_name,
                    int column_type, float column_b1, float column_t1, float column_b3,
                    float column_t3, int rafter_type, float rafter_b1, float rafter_t1,
                    float rafter_b3, float rafter_t3, float rafter_slope,
                    int buckling_stiffener, float haunch_length, float haunch_height_entered,
                    float end_plate_thickness, float rafter_rib_thickness,
                    float column_rib_thickness, int connection_kind, int four_bolts_per_row,
                    int serviceability_check, float elastic_limit_factor,
                    float overhang_bottom, float c1u, float overhang_top, float c1o,
                    int ih_type, int typified_overhang_side, int overhang_position) {
  Geometry_Part_13& g = record->geometry;
  Store_Corner_Members(&g, column_name, rafter_name, column_type, column_b1, column_t1, column_b3,
                       column_t3, rafter_type, rafter_b1, rafter_t1, rafter_b3, rafter_t3);
  g.rafter_slope = rafter_slope;
  g.buckling_stiffener = buckling_stiffener;
  g.haunch_length = haunch_length;
  g.haunch_height_entered = haunch_height_entered;
  g.end_plate_thickness = end_plate_thickness;
  g.rafter_rib_thickness = rafter_rib_thickness;
  g.column_rib_thickness = column_rib_thickness;
  g.connection_kind = connection_kind;
  g.four_bolts_per_row = four_bolts_per_row;
  g.serviceability_check = serviceability_check;
  g.elastic_limit_factor = elastic_limit_factor;
  g.overhang_bottom = overhang_bottom;
  g.c1u = c1u;
  g.overhang_top = overhang_top;
  g.c1o = c1o;
  g.ih_type = ih_type;
  g.typified_overhang_side = typified_overhang_side;
  g.overhang_position = overhang_position;
  return Check_Geometry_13(record);
}

int Derive_Geometry_13(Nachweis_Record_13* record) {
  // A typified connection never has a haunch in effect; the entered height survives a switch
  // to the typified kind and back.
  Geometry_Part_13& g = record->geometry;
  g.haunch_height = g.connection_kind == kConnectionGeneral_13 ? g.haunch_height_entered : 0.0f;
  return 0;
}

int Check_Geometry_13(Nachweis_Record_13* record) {
  Derive_Geometry_13(record);
  // Values that only a damaged or hand-edited input file can hold: they would select no branch
  // of the end-plate designs (an overhang position outside 0..3, "unten+oben" for a typified
  // connection, which the typified tables do not have, an IH type outside IH1..IH4) or carry a
  // non-number into every result.
  const Geometry_Part_13& g = record->geometry;
  const float values[] = {g.column_b1,          g.column_t1,          g.column_b3,
                          g.column_t3,          g.rafter_b1,          g.rafter_t1,
                          g.rafter_b3,          g.rafter_t3,          g.rafter_slope,
                          g.haunch_length,      g.haunch_height,      g.haunch_height_entered,
                          g.end_plate_thickness, g.rafter_rib_thickness, g.column_rib_thickness,
                          g.elastic_limit_factor, g.overhang_bottom,  g.c1u,
                          g.overhang_top,       g.c1o};
  for (float value : values)
    if (!Finite(value)) return 1;
  auto kind_ok = [](int kind) { return kind == kSectionRolled_13 || kind == kSectionWelded_13; };
  if (!kind_ok(g.column_type) || !kind_ok(g.rafter_type)) return 1;
  if (g.connection_kind != kConnectionGeneral_13 && g.connection_kind != kConnectionTypified_13)
    return 1;
  if (g.overhang_position < kOverhangBottom_13 || g.overhang_position > kOverhangNone_13) return 1;
  if (g.ih_type < 0 || g.ih_type >= kIhTypeCount_13) return 1;
  if (g.connection_kind == kConnectionTypified_13 && g.overhang_position == kOverhangBoth_13)
    return 1;
  return 0;
}

int Write_Geometry_13(FILE* file, const Nachweis_Record_13* record) {
  const Geometry_Part_13& g = record->geometry;
  if (const int status = Write_Corner_Members(file, g); status != 0) return status;
  int printed = fprintf(file, " %f %d\n", g.rafter_slope, g.overhang_position);
  if (!Written(file, printed)) return Show_Write_Error();
  printed = fprintf(file, " %d\n %f %f\n %f %f %f %f\n", g.buckling_stiffener, g.haunch_length,
                    g.haunch_height, g.end_plate_thickness, g.rafter_rib_thickness,
                    g.column_rib_thickness, g.haunch_height_entered);
  if (!Written(file, printed)) return Show_Write_Error();
  // The connection kind stands first and, for the readers of older files, once more at the end.
  printed = fprintf(file, " %d %d %d %f %f %f %f %f %d %d %d\n", g.connection_kind,
                    g.four_bolts_per_row, g.serviceability_check, g.elastic_limit_factor,
                    g.overhang_bottom, g.c1u, g.overhang_top, g.c1o, g.ih_type,
                    g.typified_overhang_side, g.connection_kind);
  return Written(file, printed) ? 0 : Show_Write_Error();
}

int Read_Geometry_13(FILE* file, Nachweis_Record_13* record) {
  Geometry_Part_13& g = record->geometry;
  // 1. The two names; 2. section kinds and plates.
  if (const int status = Read_Corner_Members(file, &g); status != 0) return status;

  // 3. The slope; 4. the overhang position on the rest of its line. Files older than the
  // general bolt pattern's overhang choice have none there and read as a top overhang.
  {
    float slope = 0.0f;
    if (Scan_Input(file, "%f", &slope) != 1) return Show_Read_Error();
    g.rafter_slope = slope;
    char rest[kSlopeRestSize] = "";
    int position = 0;
    const int found = fgets(rest, sizeof rest, file) != nullptr ? Scan_Line_Rest(rest, "%d ", &position) : 0;
    if (found == kDamagedLineRest) return Show_Read_Error();
    if (found == 1)
      g.overhang_position = position;
    else
      g.overhang_position = kOverhangTop_13;
  }

  // 5. Stiffener, haunch and plate thicknesses.
  {
    int stiffener = 0;
    float v[5] = {};
    const int count =
        Scan_Input(file, "%d %f %f %f %f %f", &stiffener, &v[0], &v[1], &v[2], &v[3], &v[4]);
    const int n = count < 0 ? 0 : count;
    if (n > 0) g.buckling_stiffener = stiffener;
    if (n > 1) g.haunch_length = v[0];
    if (n > 2) g.haunch_height = v[1];
    if (n > 3) g.end_plate_thickness = v[2];
    if (n > 4) g.rafter_rib_thickness = v[3];
    if (n > 5) g.column_rib_thickness = v[4];
    if (count != 6) return Show_Read_Error();
  }
  // 6. An end plate of (nearly) zero thickness is designed by the check.
  NT13_Plate_To_Design = g.end_plate_thickness < kPlateToDesignLimit ? 1 : 0;

  // 7. The entered haunch height on the rest of that line. Files older than the typified
  // connection's haunch switch have none there: their haunch height is the one entered, so it
  // is kept (taking 0 would silently drop the haunch of every such file).
  {
    char line[kRestOfLineSize] = "";
    double entered = 0.0;
    const int found = fgets(line, sizeof line, file) != nullptr ? Scan_Line_Rest(line, "%lf", &entered) : 0;
    if (found == kDamagedLineRest) return Show_Read_Error();
    if (found == 1)
      g.haunch_height_entered = static_cast<float>(entered);
    else
      g.haunch_height_entered = g.haunch_height;
  }

  // 8. Connection kind and bolt pattern.
  {
    int kind = 0, four = 0, service = 0, ih = 0, side = 0;
    float v[5] = {};
    const int count = Scan_Input(file, " %d %d %d %f %f %f %f %f %d %d", &kind, &four, &service,
                             &v[0], &v[1], &v[2], &v[3], &v[4], &ih, &side);
    const int n = count < 0 ? 0 : count;
    if (n > 0) g.connection_kind = kind;
    if (n > 1) g.four_bolts_per_row = four;
    if (n > 2) g.serviceability_check = service;
    if (n > 3) g.elastic_limit_factor = v[0];
    if (n > 4) g.overhang_bottom = v[1];
    if (n > 5) g.c1u = v[2];
    if (n > 6) g.overhang_top = v[3];
    if (n > 7) g.c1o = v[4];
    if (n > 8) g.ih_type = ih;
    if (n > 9) g.typified_overhang_side = side;
    if (count != 10) return Show_Read_Error();
  }

  // 9. The repeated connection kind decides; the oldest files end here and are typified when
  // a rolled rafter has no haunch.
  {
    int kind[1] = {0};
    const int line = Read_Ints_From_Line(file, kind, 1);
    if (line < 0) return Show_Read_Error();
    if (line != 0)
      g.connection_kind = kind[0];
    else
      g.connection_kind =
          g.haunch_height <= 0.0f && g.rafter_type == kSectionRolled_13 ? 1 : 0;
  }

  // 10. Derive and check.
  if (Check_Geometry_13(record) != 0) return Show_Data_Error();
  return 0;
}

// Element by element: the record is byte-packed, so no pointer into it is taken.
Corner_Loads Corner_Loads_Of_13(const Loads_Part_13& l) {
  Corner_Loads c;
  c.gamma_M = l.gamma_M;
  for (int k = 0; k < 2; ++k) {
    c.value[6 * k + 0] = l.column_N[k];
    c.value[6 * k + 1] = l.column_V[k];
    c.value[6 * k + 2] = l.column_M[k];
    c.value[6 * k + 3] = l.rafter_N[k];
    c.value[6 * k + 4] = l.rafter_V[k];
    c.value[6 * k + 5] = l.rafter_M[k];
  }
  return c;
}

void Store_Corner_Loads_13(Loads_Part_13* l, const Corner_Loads& c) {
  l->gamma_M = c.gamma_M;
  for (int k = 0; k < 2; ++k) {
    l->column_N[k] = c.value[6 * k + 0];
    l->column_V[k] = c.value[6 * k + 1];
    l->column_M[k] = c.value[6 * k + 2];
    l->rafter_N[k] = c.value[6 * k + 3];
    l->rafter_V[k] = c.value[6 * k + 4];
    l->rafter_M[k] = c.value[6 * k + 5];
  }
}

int Set_Loads_13(Loads_Part_13* loads, float gamma_M, const float min_case[6],
                 const float max_case[6]) {
  Store_Corner_Loads_13(loads, Corner_Loads_Of_Cases(gamma_M, min_case, max_case));
  return Check_Loads_13(loads);
}

int Check_Loads_13(const Loads_Part_13* /*loads*/) { return 0; }

int Write_Loads_13(FILE* file, const Loads_Part_13* loads) {
  return Write_Corner_Loads(file, Corner_Loads_Of_13(*loads));
}

int Read_Loads_13(FILE* file, Loads_Part_13* loads) {
  // What was read before a value failed stays.
  Corner_Loads c = Corner_Loads_Of_13(*loads);
  const int status = Read_Corner_Loads(file, &c);
  Store_Corner_Loads_13(loads, c);
  if (status != 0) return status;
  return Check_Loads_13(loads);
}

// The parts in the order of the input file. A part that fails to write or read has shown its
// box; the record shows "Schreibfehler !!!" or "Lesefehler !!!" once more.
constexpr Record_Part<Nachweis_Record_13> kRecord_Parts_13[] = {
    {Check_Geometry_13, Write_Geometry_13, Read_Geometry_13},
    kMaterial_Part_Of<Nachweis_Record_13>,
    kBolt_Part_Of<Nachweis_Record_13>,
    Field_Part<&Nachweis_Record_13::loads, Check_Loads_13, Write_Loads_13, Read_Loads_13>,
};

int Check_Record_13(Nachweis_Record_13* record) {
  return Check_Record_Parts(record, kRecord_Parts_13);
}

int Write_Record_13(FILE* file, const Nachweis_Record_13* record) {
  return Write_Record_Parts(file, record, kRecord_Parts_13, kRecordBoxToo);
}

int Read_Record_13(FILE* file, Nachweis_Record_13* record) {
  return Read_Record_Parts(file, record, kRecord_Parts_13, kRecordBoxToo);
}

const char* Picture_13(const Nachweis_Record_13* record) {
  // [haunch][overhang position][stiffener]; an overhang position outside 0..3 shows "N".
  static constexpr const char* kPictures[2][4][2] = {
      {{"KV_013GU", "KV_013GUS"}, {"KV_013GO", "KV_013GOS"},
       {"KV_013GB", "KV_013GBS"}, {"KV_013GN", "KV_013GNS"}},
      {{"KV_013VU", "KV_013VUS"}, {"KV_013VO", "KV_013VOS"},
       {"KV_013VB", "KV_013VBS"}, {"KV_013VN", "KV_013VNS"}}};
  const Geometry_Part_13& g = record->geometry;
  const int haunch = g.haunch_height > kHaunchPictureLimit ? 1 : 0;
  const int position = g.overhang_position >= kOverhangBottom_13 &&
                               g.overhang_position <= kOverhangNone_13
                           ? g.overhang_position
                           : kOverhangNone_13;
  const int stiffener = g.buckling_stiffener == 1 ? 1 : 0;
  return kPictures[haunch][position][stiffener];
}
