// Node-and-wall-line models of the section kinds: the shape is chosen by the section's name,
// its dimensions are the rolled section's database values or the typified kind's parameters.
#include "typcheck/thinwall/solver/section_kinds.h"

#include <cmath>
#include <cstring>

#include "common/oli/error_list.h"
#include "common/steel/profile_file.h"

namespace thinwall {

namespace {

// Builder of one model: the nodes in number order (1, 2, ...) and the lines in number order,
// kept in the model and in the flat arrays at once.
struct Model_Builder {
  Imported_Section_Store* flat;
};

// Adds the next n nodes (numbers counting on from 1) at the given coordinates (cm, already in
// the model's frame: the shape tables below give them so) to the model and the flat arrays.
void Add_DWQB_Nodes(Model_Builder& b, const double y[], const double z[], int n) {
  for (int i = 0; i < n && b.flat->node_count < kMax_Flat_Nodes; ++i) {
    const int k = b.flat->node_count++;
    Add_DWQB_Node(k + 1, y[i], z[i]);
    b.flat->y[k] = static_cast<float>(y[i]);
    b.flat->z[k] = static_cast<float>(z[i]);
  }
}

// Adds the next line from node A to node E (numbers from 1) of thickness t (cm).
void Add_DWQB_Line_Indexed(Model_Builder& b, int node_a, int node_e, double t) {
  if (b.flat->line_count >= kMax_Flat_Lines) return;
  const int k = b.flat->line_count++;
  Add_DWQB_Line(k + 1, node_a, node_e, t);
  b.flat->start_node[k] = node_a - 1;
  b.flat->end_node[k] = node_e - 1;
  b.flat->t[k] = static_cast<float>(t);
}

// One line of a shape table: node A, node E (numbers from 1), thickness (cm).
struct Line_Spec {
  int a, e;
  double t;
};

// Adds the nodes 1..nodes and then the lines of one shape table.
void Add_Model(Model_Builder& b, const double y[], const double z[], int nodes,
               const Line_Spec lines[], int count) {
  Add_DWQB_Nodes(b, y, z, nodes);
  for (int i = 0; i < count; ++i) Add_DWQB_Line_Indexed(b, lines[i].a, lines[i].e, lines[i].t);
}

// True when name begins with prefix.
bool Starts_With(const char* name, const char* prefix) {
  return std::strncmp(name, prefix, std::strlen(prefix)) == 0;
}

// A zero dimension of the welded kinds stands for the given replacement.
double Or(double value, double replacement) { return value == 0.0 ? replacement : value; }

}  // namespace

int Fill_Typified_Section(int kind, float w[kProfileValueCount],
                          const float p[kTypified_Parameters], char name[kProfileNameLength + 1]) {
  static constexpr const char* kNames[12] = {
      "",    "I-Querschnitt  ", "M-Querschnitt  ", "U-Querschnitt  ", "T-Querschnitt  ",
      "L-Querschnitt  ", "Z-Querschnitt  ", "R-Querschnitt  ", "Q31", "Q23", "Q24", "Q22"};
  if (kind < 1 || kind > 11) return 0;
  for (int i = 0; i < 8; ++i) w[i] = 0.0f;
  switch (kind) {
    case 1: case 2: case 3: case 4: case 5:
      w[0] = p[0]; w[1] = p[1]; w[2] = p[6]; w[3] = p[5];
      break;
    case 6:
      w[0] = p[0]; w[1] = 2 * p[1] - p[6]; w[2] = p[6]; w[3] = p[5];
      break;
    case 7:
      w[0] = p[0]; w[1] = p[1]; w[2] = p[5]; w[3] = p[5];
      break;
    case 8:
      w[0] = p[2]; w[1] = p[0]; w[2] = p[4]; w[3] = p[2]; w[4] = p[0]; w[5] = 2 * p[1];
      w[6] = p[3];
      break;
    case 9:
      w[0] = p[2]; w[1] = p[5]; w[2] = p[6]; w[3] = p[7]; w[4] = p[1]; w[5] = p[4];
      w[6] = 2 * p[3]; w[7] = p[0];
      break;
    case 10:
      w[0] = p[1] - 2 * p[5]; w[1] = p[4]; w[2] = p[5]; w[3] = p[6]; w[4] = p[1]; w[5] = p[3];
      w[6] = 2 * p[2]; w[7] = p[0];
      break;
    default:  // 11
      w[0] = p[0]; w[1] = p[5]; w[2] = p[4]; w[3] = p[6]; w[4] = p[1]; w[5] = p[2];
      break;
  }
  snprintf(name, kProfileNameLength + 1, "%s", kNames[kind]);
  return 0;
}

DWQB_Shape Shape_Of_Section_Name(const char* n) {
  const char c = n[0];
  if (c == 'I' || c == 'H' || c == 'S' || Starts_With(n, "DIL") || c == 'W') return kShape_I;
  if (c == 'U' || c == 'C') return kShape_Channel;
  if (c == 'L') return kShape_Angle;
  if (c == 'Z') return kShape_Z;
  if (Starts_With(n, "1/2I") || c == 'T') return kShape_T;  // "TB..." begins with T too
  if (Starts_With(n, "MSH")) return kShape_Rectangular_Hollow;
  // The rolled M family ("M100X100X19.3", ...) are wide-flange I sections; only the name of
  // the typified hollow kind ("M-Querschnitt") takes the rectangular hollow model.
  if (c == 'M') return n[1] >= '0' && n[1] <= '9' ? kShape_I : kShape_Rectangular_Hollow;
  if (c == 'R') return kShape_Circular_Hollow;
  if (Starts_With(n, "Q23")) return kShape_Q23;
  if (Starts_With(n, "Q24")) return kShape_Q24;
  if (Starts_With(n, "Q22")) return kShape_Q22;
  if (Starts_With(n, "Q31")) return kShape_Q31;
  return kShape_None;
}

int Build_DWQB_From_Profile(const char* name, const float v[kProfileValueCount],
                            Imported_Section_Store* flat) {
  Reset_DWQB();
  flat->node_count = 0;
  flat->line_count = 0;
  Model_Builder b{flat};
  const double w0 = v[0], w1 = v[1], w2 = v[2], w3 = v[3], w4 = v[4], w5 = v[5], w6 = v[6],
               w7 = v[7];
  const double h = w0, bw = w1, s = w2, t = w3;
  switch (Shape_Of_Section_Name(name)) {
    case kShape_I: {
      const double y[] = {bw / 2, 0, -bw / 2, bw / 2, 0, -bw / 2};
      const double z[] = {-(h - t), -(h - t), -(h - t), 0, 0, 0};
      const Line_Spec l[] = {{1, 2, t}, {3, 2, t}, {2, 5, s}, {4, 5, t}, {6, 5, t}};
      Add_Model(b, y, z, 6, l, 5);
      break;
    }
    case kShape_Channel: {
      const double y[] = {-(bw - s / 2), 0, 0, -(bw - s / 2)};
      const double z[] = {-(h - t), -(h - t), 0, 0};
      const Line_Spec l[] = {{1, 2, t}, {2, 3, s}, {3, 4, t}};
      Add_Model(b, y, z, 4, l, 3);
      break;
    }
    case kShape_Angle: {
      const double t2 = std::fabs(w3) < 0.01 ? w2 : w3;  // one thickness for both legs
      const double y[] = {0, 0, -(w1 - t2 / 2)};
      const double z[] = {-(w0 - t2 / 2), 0, 0};
      const Line_Spec l[] = {{1, 2, w2}, {3, 2, t2}};
      Add_Model(b, y, z, 3, l, 2);
      break;
    }
    case kShape_Z: {
      const double y[] = {bw / 2, 0, 0, -bw / 2};
      const double z[] = {-(h - t), -(h - t), 0, 0};
      const Line_Spec l[] = {{1, 2, t}, {2, 3, s}, {4, 3, t}};
      Add_Model(b, y, z, 4, l, 3);
      break;
    }
    case kShape_T: {
      const double zf = -(h - t / 2);
      const double y[] = {bw / 2, 0, -bw / 2, 0};
      const double z[] = {zf, zf, zf, 0};
      const Line_Spec l[] = {{1, 2, t}, {3, 2, t}, {4, 2, s}};
      Add_Model(b, y, z, 4, l, 3);
      break;
    }
    case kShape_Rectangular_Hollow: {
      const double a = (bw - s) / 2;
      const double y[] = {a, -a, a, -a};
      const double z[] = {0, 0, -(h - t), -(h - t)};
      const Line_Spec l[] = {{1, 2, t}, {2, 4, s}, {4, 3, t}, {3, 1, s}};
      Add_Model(b, y, z, 4, l, 4);
      break;
    }
    case kShape_Circular_Hollow: {
      const double r = (w0 - w2) / 2;
      double y[16], z[16];
      for (int i = 0; i < 16; ++i) {
        y[i] = -r * std::sin(i * M_PI / 8);
        z[i] = -r * std::cos(i * M_PI / 8);
      }
      Add_DWQB_Nodes(b, y, z, 16);
      for (int a = 9; a >= 2; --a) Add_DWQB_Line_Indexed(b, a, a - 1, w2);  // 9->8 .. 2->1
      for (int a = 9; a <= 15; ++a) Add_DWQB_Line_Indexed(b, a, a + 1, w2);  // 9->10 .. 15->16
      Add_DWQB_Line_Indexed(b, 16, 1, w2);
      break;
    }
    case kShape_Q22: {
      const double zo = -(w0 - w1 / 2), zu = -w2 / 2;
      const double y[] = {w4 / 2, 0, -w4 / 2, w5 / 2, 0, -w5 / 2};
      const double z[] = {zo, zo, zo, zu, zu, zu};
      const Line_Spec l[] = {{1, 2, w1}, {3, 2, w1}, {2, 5, w3}, {4, 5, w2}, {6, 5, w2}};
      Add_Model(b, y, z, 6, l, 5);
      break;
    }
    case kShape_Q23: {
      const double a = Or(w2, 0.01), c = Or(w3, 0.01), e = a - w4 / 2;
      const double zt = -(w7 - w5 / 2), zb = -w1 / 2;
      const double y[] = {w4 / 2, -e, 0, e, -w4 / 2, c - e, -e, c - e - w0, e - c + w0, e, e - c};
      const double z[] = {zt, zt, zt, zt, zt, zb, zb, zb, zb, zb, zb};
      const Line_Spec l[] = {{6, 7, w1},  {8, 7, w1},  {7, 2, w6 / 2},  {1, 2, w5}, {2, 3, w5},
                             {11, 10, w1}, {9, 10, w1}, {10, 4, w6 / 2}, {5, 4, w5}, {4, 3, w5}};
      Add_Model(b, y, z, 11, l, 10);
      break;
    }
    case kShape_Q24: {
      const double a = Or(w2, 0.01), d = Or(w3, 1.0), e = a - w4 / 2;
      const double zt = -(w7 - w5 / 2);
      const double y[] = {w4 / 2, -e, 0, e, -w4 / 2, -e, 0, e, -e, e};
      const double z[] = {zt, zt, zt, zt, zt, -d, -d, -d, 0, 0};
      const Line_Spec l[] = {{9, 6, w6 / 2},  {7, 6, w1}, {6, 2, w6 / 2}, {1, 2, w5}, {2, 3, w5},
                             {10, 8, w6 / 2}, {7, 8, w1}, {8, 4, w6 / 2}, {5, 4, w5}, {4, 3, w5}};
      Add_Model(b, y, z, 10, l, 10);
      break;
    }
    case kShape_Q31: {
      const double a = Or(w2, 0.01), e = a - w3 / 2;
      const double zt = -(w6 - w4 / 2), zb = -w1 / 2;
      const double y[] = {w3 / 2, -e, 0, e, -w3 / 2, w3 / 2, -e, 0, e, -w3 / 2};
      const double z[] = {zt, zt, zt, zt, zt, zb, zb, zb, zb, zb};
      const Line_Spec l[] = {{6, 7, w1},  {8, 7, w1}, {7, 2, w5 / 2}, {1, 2, w4}, {2, 3, w4},
                             {10, 9, w1}, {8, 9, w1}, {9, 4, w5 / 2}, {5, 4, w4}, {4, 3, w4}};
      Add_Model(b, y, z, 10, l, 10);
      break;
    }
    case kShape_None:
      break;
  }
  return 0;
}

int Calc_DWQB_Section(char name[kProfileNameLength + 1], int kind,
                      const float parameters[kTypified_Parameters],
                      DWQB_Stress_Coefficients* coefficients, Imported_Section_Store* flat,
                      int* thick_flag, FILE* error_file) {
  // 1. the model source by kind
  if (kind < 0 || kind > kSection_Kind_Imported)
    return Write_ERR_Line(error_file, 1, DWQB_Error_Text(kDWQB_No_Nodes_Or_Lines));
  if (kind < kSection_Kind_Imported) {
    float values[kProfileValueCount] = {};
    if (kind == 0) {
      char lookup[kProfileNameLength + 1];
      snprintf(lookup, sizeof lookup, "%s", name);
      char code[5] = {};
      Read_Profile_Values(lookup, values, code);
      // without the database no section can be built: said so, before the model of zeros
      // reports a line of length 0
      if (code[0] == 'E' && Profile_Database_Failed()) return Write_ERR_Line(error_file, 1, kProfileDatabaseText);
      if (code[0] == 'E') Write_ERR_Line(error_file, 1, "Profil nicht bekannt");
    } else {
      Fill_Typified_Section(kind, values, parameters, name);
    }
    // 2. model and flat arrays from the shape of the name
    Build_DWQB_From_Profile(name, values, flat);
  } else if (flat->node_count < 0 || flat->node_count > kMax_Flat_Nodes ||
             flat->line_count < 0 || flat->line_count > kMax_Flat_Lines) {
    return Write_ERR_Line(error_file, 1, DWQB_Error_Text(kDWQB_Beyond_Limits));
  } else {
    for (int i = 0; i < flat->line_count; ++i)
      if (flat->start_node[i] < 0 || flat->start_node[i] >= flat->node_count || flat->end_node[i] < 0 ||
          flat->end_node[i] >= flat->node_count)
        return Write_ERR_Line(error_file, 1, DWQB_Error_Text(kDWQB_Missing_Node));
  }
  // 3. solver run and unit stress tables
  const DWQB_Flat_Section section{flat->node_count, flat->y,      flat->z, flat->line_count,
                                  flat->start_node,     flat->end_node, flat->t};
  return Calc_DWQB_Flat_Section(section, coefficients, thick_flag, error_file);
}

}  // namespace thinwall
