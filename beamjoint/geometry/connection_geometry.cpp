#include "beamjoint/geometry/connection_geometry.h"

#include "beamjoint/geometry/connection_drawing_16.h"

#include <cmath>

Connection_Geometry_16 Connection_Geometry;

namespace {

constexpr double kNotchWeldRoom = 5.0;  // mm left for the weld beside a notch

// The record blocks of one side and the numbers its messages carry.
struct Side_Input {
  const Beam_Block_16* beam;
  const Cleat_Block_16* cleat;
  const Notch_Block_16* notch;
  double sign;            // -1 left, +1 right: x = sign * distance from the web centre line
  int beam_unknown;       // 3 / 7
  int beam_invalid;       // 4 / 8
  int angle_unknown;      // 13 / 16
  int angle_invalid;      // 14 / 17
  int plate_invalid;      // 15 / 18
  int negative_gap;       // 20 / 21
  int top_collision;      // 30 / 32, the warning + 1000
  int bottom_collision;   // 31 / 33, the warning + 1000
  int element_offset;     // 0 / 100 on the element and notch rules
  int angle_reach;        // 80 / 81
  int plate_reach;        // 80 / 82
  int bolt_offset;        // 0 / 100 on the angle bolt rules (200 / 300, 1203 / 1303 ...)
};

bool Is_Angle_Type(int base_type) {
  return base_type == kBaseAngles_16 || base_type == kBaseTypifiedAngles_16;
}

// 1. a double-T section is usable when its dimensions are positive and its flanges and web
// leave room for each other (strictly)
bool Section_Usable(const Beam_Block_16& beam) {
  if (!(beam.h > 0 && beam.b > 0 && beam.t > 0 && beam.s > 0)) return false;
  return beam.h > 2 * beam.t && beam.b > 2 * beam.s;
}

// The beam test of one side: 0 when usable, else the message to record.
int Beam_Message(const Beam_Block_16& beam, int unknown, int invalid) {
  if (beam.kind == kBeamRolled_16 && beam.found == 0) return unknown;
  return Section_Usable(beam) ? 0 : invalid;
}

// The element test of one side: 0 when usable, else the message; -1 when the base type has no
// element there (no message).
int Element_Message(const Nachweis_Record_16& r, const Side_Input& in, bool right) {
  const Cleat_Block_16& c = *in.cleat;
  switch (r.base_type) {
    case kBaseAngles_16:
    case kBaseTypifiedAngles_16:
      if (c.kind == kAngleRolled_16 && c.found == 0) return in.angle_unknown;
      if (!(c.a > 0 && c.l > 0 && c.b > 0 && c.s > 0) || c.a <= c.s || c.b <= c.s)
        return in.angle_invalid;
      return 0;
    case kBaseEndPlate_16:
      // the right end plate is the typified one: it exists only once a layout was found
      return right && r.results.header.typ_rows < 1 ? -1 : 0;
    case kBaseFinPlate_16:
      return !(c.b_f > 0 && c.l > 0 && c.t_f > 0) ? in.plate_invalid : 0;
    default:
      return -1;
  }
}

// The beam quantities of a valid side.
void Place_Beam(const Connection_Geometry_16& g, const Nachweis_Record_16& r,
                const Side_Input& in, Side_Geometry_16* side) {
  const Beam_Block_16& beam = *in.beam;
  const Notch_Block_16& notch = *in.notch;
  const int type = r.base_type == kBaseFinPlate_16 ? 0 : notch.type;
  side->notch_type = type;
  side->t = beam.t;
  side->r = beam.r;
  side->x_web = in.sign * (g.s / 2);
  side->x_E = in.sign * (g.s / 2 + notch.s);
  side->x_N = type != 0 ? side->x_E + in.sign * notch.a : side->x_E;
  side->y_T = notch.h_o;
  side->y_C = type != 0 ? side->y_T + notch.e_o : side->y_T;
  side->y_B = side->y_T + beam.h;
  side->y_D = type == 2 || type == 4 ? side->y_B - notch.e_o : side->y_B;
}

// The element quantities of a valid element.
void Place_Element(const Connection_Geometry_16& g, const Nachweis_Record_16& r,
                   const Side_Input& in, bool right, Side_Geometry_16* side) {
  const Cleat_Block_16& c = *in.cleat;
  const Notch_Block_16& notch = *in.notch;
  side->x_thick = side->x_web;
  if (Is_Angle_Type(r.base_type)) {
    side->x_F = in.sign * (g.s / 2 + c.a);
    side->x_thick = in.sign * (g.s / 2 + c.s);
    side->y_A = side->y_C + notch.ue;
    side->y_Z = side->y_A + c.l;
  } else if (r.base_type == kBaseEndPlate_16) {
    side->x_F = side->x_E;
    side->y_A = side->y_C + notch.ue;
    side->y_Z = right ? side->y_A + r.results.header.typ_height : side->y_D - notch.ue;
  } else {
    side->x_F = in.sign * (g.s / 2 + c.b_f);
    side->y_A = side->y_T + notch.ue;
    side->y_Z = side->y_A + c.l;
  }
}

// 4.-5. one side's beam and element: tested, and placed when valid.
void Build_Side(Connection_Geometry_16* g, const Nachweis_Record_16& r, const Side_Input& in,
                bool right, Side_Geometry_16* side) {
  const int beam_message = Beam_Message(*in.beam, in.beam_unknown, in.beam_invalid);
  if (beam_message != 0) {
    Record_Geometry_Message(beam_message);
    return;
  }
  side->beam_valid = 1;
  Place_Beam(*g, r, in, side);
  const int element_message = Element_Message(r, in, right);
  if (element_message > 0) Record_Geometry_Message(element_message);
  if (element_message != 0) return;
  side->element_valid = 1;
  Place_Element(*g, r, in, right, side);
}

// One corner of the beam outline against the main beam's flanges and fillets; u is the
// corner's distance from the web centre line toward the beam end.
void Test_Corner(const Connection_Geometry_16& g, double u, double y, bool top, int error) {
  const bool in_flange = u < g.b / 2;
  const bool in_fillet = u < g.s / 2 + g.r;
  if (top) {
    if (in_flange && y < g.t)
      Record_Geometry_Message(error);
    else if (in_fillet && y < g.t + g.r)
      Record_Geometry_Message(error + 1000);
  } else {
    if (in_flange && y > g.h - g.t)
      Record_Geometry_Message(error);
    else if (in_fillet && y > g.h - g.t - g.r)
      Record_Geometry_Message(error + 1000);
  }
}

// 7.-8. the gap and the beam's corners against the main beam.
void Beam_Rules(const Connection_Geometry_16& g, const Side_Input& in,
                const Side_Geometry_16& side) {
  if (in.notch->s < 0) Record_Geometry_Message(in.negative_gap);
  const double u_E = in.sign * side.x_E;
  const double u_N = in.sign * side.x_N;
  if (side.notch_type == 0) {
    Test_Corner(g, u_E, side.y_T, true, in.top_collision);
  } else {
    Test_Corner(g, u_N, side.y_T, true, in.top_collision);
    Test_Corner(g, u_E, side.y_C, true, in.top_collision);
  }
  if (side.notch_type == 2 || side.notch_type == 4) {
    Test_Corner(g, u_N, side.y_B, false, in.bottom_collision);
    Test_Corner(g, u_E, side.y_D, false, in.bottom_collision);
  } else {
    Test_Corner(g, u_E, side.y_B, false, in.bottom_collision);
  }
}

// An error when `value` passes `limit`, else a warning when it passes `warning_limit`;
// `below` tells the direction (below the limit, or above it).
void Limit_Rule(double value, bool below, double limit, int error, double warning_limit,
                int warning) {
  if (below ? value < limit : value > limit)
    Record_Geometry_Message(error);
  else if (below ? value < warning_limit : value > warning_limit)
    Record_Geometry_Message(warning);
}

// 9.-10. the element against both beams, the notch rules and the reach rule.
void Element_Rules(const Connection_Geometry_16& g, const Side_Input& in,
                   const Side_Geometry_16& side) {
  const bool angle = Is_Angle_Type(g.base_type);
  const int base = (angle ? 40 : 50) + in.element_offset;
  Limit_Rule(side.y_A, true, g.t, base, g.t + g.r, base + 1000);
  Limit_Rule(side.y_Z, false, g.h - g.t, base + 1, g.h - g.t - g.r, base + 1001);
  Limit_Rule(side.y_A, true, side.y_T + side.t, base + 20, side.y_T + side.t + side.r,
             base + 1020);
  Limit_Rule(side.y_Z, false, side.y_B - side.t, base + 21, side.y_B - side.t - side.r,
             base + 1021);
  if (g.base_type == kBaseAngles_16) {
    const int notch = 42 + in.element_offset;
    if (side.notch_type != 0) {
      if (side.y_A <= side.y_C) Record_Geometry_Message(notch);
      if (side.y_A <= side.y_C + kNotchWeldRoom) Record_Geometry_Message(notch + 1000);
    }
    if (side.notch_type == 2 || side.notch_type == 4) {
      if (side.y_Z >= side.y_D) Record_Geometry_Message(notch + 1);
      if (side.y_Z >= side.y_D - kNotchWeldRoom) Record_Geometry_Message(notch + 1001);
    }
  }
  if (in.sign * side.x_F <= in.sign * side.x_E)
    Record_Geometry_Message(angle ? in.angle_reach : in.plate_reach);
}

// An upper limit "(k1*dL oder k2*t)": passed as soon as either term is exceeded.
bool Above_Either(double value, double d_L_limit, double t_limit) {
  return value > d_L_limit || value > t_limit;
}

// 12. the bolt rules of one angle side (t its thickness).
void Angle_Bolt_Rules(const Connection_Geometry_16& g, const Nachweis_Record_16& r,
                      const Side_Input& in, const Side_Geometry_16& side, double t) {
  const int o = in.bolt_offset;
  const double d_L = g.d_L;
  const double e_1 = r.bolt_layout.e_1;
  const double e = r.bolt_layout.e;
  const double y_1 = g.bolt_y1;
  const double y_n = Bolt_Level_16(g, g.bolt_count - 1.0);
  const double u = y_1 - side.y_A;
  const double w = side.y_Z - y_n;
  if (y_1 - 1.2 * d_L < side.y_A) Record_Geometry_Message(200 + o);
  if (y_n + 1.2 * d_L > side.y_Z) Record_Geometry_Message(201 + o);
  if (Above_Either(e_1, 3 * d_L, 6 * t)) Record_Geometry_Message(1203 + o);
  if (Above_Either(e, 10 * d_L, 20 * t)) Record_Geometry_Message(1204 + o);
  if (w < 1.2 * d_L) Record_Geometry_Message(1205 + o);
  if (Above_Either(w, 3 * d_L, 6 * t)) Record_Geometry_Message(1206 + o);
  if (u < 1.2 * d_L) Record_Geometry_Message(1207 + o);
  if (Above_Either(u, 3 * d_L, 6 * t)) Record_Geometry_Message(1208 + o);
}

// An edge distance of the fin plate: error below 0.6 d_L, else warning below 1.2 d_L, and a
// warning above "(3*dL oder 6*t)".
void Edge_Rule(double value, double d_L, double t, int error, int warning_low,
               int warning_high) {
  Limit_Rule(value, true, 0.6 * d_L, error, 1.2 * d_L, warning_low);
  if (Above_Either(value, 3 * d_L, 6 * t)) Record_Geometry_Message(warning_high);
}

// 13. the bolt grid of the right fin plate.
void Fin_Plate_Bolt_Rules(const Connection_Geometry_16& g, const Nachweis_Record_16& r) {
  const Side_Geometry_16& side = g.right;
  const double d_L = g.d_L;
  const double t = r.right_cleat.t_f;
  const int n = r.bolt_layout.n;
  const int n_x = r.right_cleat.n_x;
  const double e = r.bolt_layout.e;
  const double e_x = r.right_cleat.e_x;
  const double u = g.bolt_y1 - side.y_A;
  const double w = side.y_Z - Bolt_Level_16(g, n - 1.0);
  const double c = r.right_cleat.e_1x;
  const double f = side.x_F - (g.column_x1 + (n_x - 1.0) * e_x);
  // 1.-2. count and vertical spacing
  if (static_cast<double>(n) * n_x <= 1) Record_Geometry_Message(400);
  if (n > 1 && e < 2.4 * d_L) Record_Geometry_Message(1401);
  if (n > 1 && Above_Either(e, 10 * d_L, 20 * t)) Record_Geometry_Message(1402);
  // 3.-4. top and bottom edge distances
  Edge_Rule(u, d_L, t, 403, 1403, 1404);
  Edge_Rule(w, d_L, t, 405, 1405, 1406);
  // 5. horizontal spacing, also with one column
  if (e_x < 2.4 * d_L) Record_Geometry_Message(1501);
  if (Above_Either(e_x, 10 * d_L, 20 * t)) Record_Geometry_Message(1502);
  // 6.-7. edge distances at the beam end and at the plate end
  Edge_Rule(c, d_L, t, 503, 1503, 1504);
  Edge_Rule(f, d_L, t, 505, 1505, 1506);
}

// The top of the element of one side as its blocks give it, the reference of the bolt row.
double Element_Top(const Nachweis_Record_16& r, const Notch_Block_16& notch) {
  if (r.base_type == kBaseFinPlate_16) return notch.h_o + notch.ue;
  return notch.h_o + (notch.type != 0 ? notch.e_o : 0.0) + notch.ue;
}

// The vertical bolt row; a reference outside 0..2 counts as the top of the main beam.
void Place_Bolts(const Nachweis_Record_16& r, const Bolt_Part& bolts,
                 Connection_Geometry_16* g) {
  g->d = bolts.d;
  g->d_L = static_cast<double>(bolts.d) + bolts.clearance;
  double level = 0.0;
  if (r.bolt_layout.reference == 1) level = Element_Top(r, r.left_notch);
  if (r.bolt_layout.reference == 2) level = Element_Top(r, r.right_notch);
  g->bolt_count = r.bolt_layout.n;
  g->bolt_y1 = level + r.bolt_layout.e_1;
  g->bolt_e = r.bolt_layout.e;
}

const Side_Input kLeft_Input_Numbers{nullptr, nullptr, nullptr, -1.0, 3, 4, 13, 14, 15, 20,
                                     30, 31, 0, 80, 80, 0};
const Side_Input kRight_Input_Numbers{nullptr, nullptr, nullptr, 1.0, 7, 8, 16, 17, 18, 21,
                                      32, 33, 100, 81, 82, 100};

}  // namespace

void Check_Connection_Geometry_16(Nachweis_Record_16* record, const Bolt_Part* bolts,
                                  Connection_Geometry_16* model) {
  const Nachweis_Record_16& r = *record;
  Connection_Geometry_16& g = *model;
  g = Connection_Geometry_16{};
  g.base_type = r.base_type;

  // 2. the list
  Clear_Geometry_Messages();

  // 3. main beam: unusable ends the pass
  const int main_message = Beam_Message(r.main_beam, 1, 2);
  if (main_message != 0) {
    Record_Geometry_Message(main_message);
    record->geometry_valid = 0;
    return;
  }
  g.main_valid = 1;
  g.h = r.main_beam.h;
  g.b = r.main_beam.b;
  g.t = r.main_beam.t;
  g.s = r.main_beam.s;
  g.r = r.main_beam.r;
  Place_Bolts(r, *bolts, &g);

  Side_Input left = kLeft_Input_Numbers;
  left.beam = &r.left_beam;
  left.cleat = &r.left_cleat;
  left.notch = &r.left_notch;
  Side_Input right = kRight_Input_Numbers;
  right.beam = &r.right_beam;
  right.cleat = &r.right_cleat;
  right.notch = &r.right_notch;

  // 4.-5. the sides that the arrangement has
  g.left.present = r.arrangement != kRightOnly_16;
  g.right.present = r.arrangement != kLeftOnly_16;
  if (g.left.present) Build_Side(&g, r, left, false, &g.left);
  if (g.right.present) Build_Side(&g, r, right, true, &g.right);

  // 6. the gauge lines on the main beam must meet
  if (r.base_type == kBaseAngles_16 && g.left.beam_valid && g.right.beam_valid &&
      std::fabs(r.left_cleat.w_b - r.right_cleat.w_b) > 1.0)
    Record_Geometry_Message(700);

  // 7.-8. beams against the main beam
  if (g.left.beam_valid) Beam_Rules(g, left, g.left);
  if (g.right.beam_valid) Beam_Rules(g, right, g.right);

  // 9.-10. elements against the beams
  if (r.base_type != kBaseEndPlate_16) {
    if (g.left.element_valid) Element_Rules(g, left, g.left);
    if (g.right.element_valid) Element_Rules(g, right, g.right);
  }

  // 11. the gap on the right
  if (g.right.present) {
    if (Is_Angle_Type(r.base_type)) {
      if (r.right_notch.s > 4 * r.right_cleat.s)
        Record_Geometry_Message(600);
      else if (r.right_notch.s > 2 * r.right_cleat.s)
        Record_Geometry_Message(1600);
    } else if (r.base_type == kBaseEndPlate_16 && r.right_notch.s > 40.0) {
      Record_Geometry_Message(601);
    }
  }

  // 12. bolts of the angle connection
  if (r.base_type == kBaseAngles_16) {
    if (r.bolt_layout.e_1 < 1.2 * g.d_L) Record_Geometry_Message(1201);
    if (r.bolt_layout.n > 1 && r.bolt_layout.e < 2.4 * g.d_L) Record_Geometry_Message(1202);
    if (g.left.element_valid) Angle_Bolt_Rules(g, r, left, g.left, r.left_cleat.s);
    if (g.right.element_valid) Angle_Bolt_Rules(g, r, right, g.right, r.right_cleat.s);
  }

  // 13. bolts of the fin plate, on the right plate only
  if (r.base_type == kBaseFinPlate_16 && g.right.element_valid) {
    g.columns = r.right_cleat.n_x;
    g.column_x1 = g.right.x_E + r.right_cleat.e_1x;
    g.column_e = r.right_cleat.e_x;
    Fin_Plate_Bolt_Rules(g, r);
  }

  // 15.
  record->geometry_valid = Geometry_Message_List.error == 0 ? 1 : 0;
}

void Check_And_Draw_Geometry_16(Nachweis_Record_16* record, const Bolt_Part* bolts, int x0,
                                int y0, int x1, int y1) {
  Prepare_Connection_Drawing_16(x0, y0, x1, y1);
  Check_Connection_Geometry_16(record, bolts, &Connection_Geometry);
  Draw_Connection_16(Connection_Geometry, *record, x0, y0, x1, y1);
}
