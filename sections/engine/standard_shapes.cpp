// Standard shapes of the section engine: parameter sets, the choice of shape by name and the
// centre-line nodes and wall lines of each shape.
#include "sections/engine/standard_shapes.h"

#include <cmath>
#include <cstring>

#include "sections/solver/section_model.h"

namespace {

constexpr int kMax_Shape_Nodes = 16;
constexpr int kMax_Shape_Lines = 16;

// One shape in its local system. Invariant: nodes 1..node_count and lines 1..line_count are
// set; line k is stored at index k - 1, its ends are node numbers from 1.
struct Shape_Model {
  int node_count;
  double y[kMax_Shape_Nodes], z[kMax_Shape_Nodes];
  int line_count;
  int line_a[kMax_Shape_Lines], line_e[kMax_Shape_Lines];
  double t[kMax_Shape_Lines];
};

void Node(Shape_Model* s, int number, double y, double z) {
  s->y[number - 1] = y;
  s->z[number - 1] = z;
  if (number > s->node_count) s->node_count = number;
}

void Line(Shape_Model* s, int number, int a, int e, double t) {
  s->line_a[number - 1] = a;
  s->line_e[number - 1] = e;
  s->t[number - 1] = t;
  if (number > s->line_count) s->line_count = number;
}

bool Starts_With(const char* name, const char* prefix) {
  return strncmp(name, prefix, strlen(prefix)) == 0;
}

enum class Shape { None, I, Channel, Angle, Z, T, Box, Tube, Q23, Q24, Q22, Q31 };

// The shape of a name, tested in this order (so "TB" and "1/2I" give the T-section, "MSH" the
// box, "DIL" the I-section).
Shape Shape_Of_Name(const char* name) {
  const char first = name[0];
  if (first == 'I' || first == 'H' || first == 'S' || Starts_With(name, "DIL") || first == 'W')
    return Shape::I;
  if (first == 'U' || first == 'C') return Shape::Channel;
  if (first == 'L') return Shape::Angle;
  if (first == 'Z') return Shape::Z;
  if (Starts_With(name, "1/2I") || first == 'T') return Shape::T;
  if (first == 'M') return Shape::Box;
  if (first == 'R') return Shape::Tube;
  if (Starts_With(name, "Q23")) return Shape::Q23;
  if (Starts_With(name, "Q24")) return Shape::Q24;
  if (Starts_With(name, "Q22")) return Shape::Q22;
  if (Starts_With(name, "Q31")) return Shape::Q31;
  return Shape::None;
}

// Top flange of the box girders: nodes 1..5 from the flange end at -B/2 over the webs (nodes 2
// and 4) to +B/2, lines 4, 5, 9, 10 of thickness tt.
void Girder_Top_Flange(Shape_Model* s, double B, double u, double tt, double h) {
  const double z = h - tt / 2;
  Node(s, 1, -B / 2, z);
  Node(s, 2, u - B / 2, z);
  Node(s, 3, 0, z);
  Node(s, 4, B / 2 - u, z);
  Node(s, 5, B / 2, z);
  Line(s, 4, 1, 2, tt);
  Line(s, 5, 2, 3, tt);
  Line(s, 9, 5, 4, tt);
  Line(s, 10, 4, 3, tt);
}

// The shape in its local system (first quadrant; the negation gives the model's coordinates).
void Make_Shape(Shape shape, const float p[], Shape_Model* s, double* dy, double* dz) {
  const double h = p[0], b = p[1], tw = p[2], tf = p[3];
  *dy = *dz = 0.0;
  switch (shape) {
    case Shape::I:
      Node(s, 1, 0, h - tf / 2); Node(s, 2, b / 2, h - tf / 2); Node(s, 3, b, h - tf / 2);
      Node(s, 4, 0, tf / 2); Node(s, 5, b / 2, tf / 2); Node(s, 6, b, tf / 2);
      Line(s, 1, 1, 2, tf); Line(s, 2, 3, 2, tf); Line(s, 3, 2, 5, tw);
      Line(s, 4, 4, 5, tf); Line(s, 5, 6, 5, tf);
      break;
    case Shape::Channel:
      Node(s, 1, b, h - tf / 2); Node(s, 2, tw / 2, h - tf / 2);
      Node(s, 3, tw / 2, tf / 2); Node(s, 4, b, tf / 2);
      Line(s, 1, 1, 2, tf); Line(s, 2, 2, 3, tw); Line(s, 3, 3, 4, tf);
      break;
    case Shape::Angle: {
      // legs t1 = p2 and t2 = p3; an angle given with one thickness has equal legs
      const double t1 = tw, t2 = std::fabs(tf) < 0.01 ? tw : tf;
      Node(s, 1, t1 / 2, h); Node(s, 2, t1 / 2, t2 / 2); Node(s, 3, b, t2 / 2);
      Line(s, 1, 1, 2, t1); Line(s, 2, 3, 2, t2);
      break;
    }
    case Shape::Z:
      Node(s, 1, 0, h - tf / 2); Node(s, 2, b / 2, h - tf / 2);
      Node(s, 3, b / 2, tf / 2); Node(s, 4, b, tf / 2);
      Line(s, 1, 1, 2, tf); Line(s, 2, 2, 3, tw); Line(s, 3, 4, 3, tf);
      break;
    case Shape::T:
      Node(s, 1, 0, h - tf / 2); Node(s, 2, b / 2, h - tf / 2); Node(s, 3, b, h - tf / 2);
      Node(s, 4, b / 2, 0);
      Line(s, 1, 1, 2, tf); Line(s, 2, 3, 2, tf); Line(s, 3, 4, 2, tw);
      break;
    case Shape::Box:
      Node(s, 1, tw / 2, tf / 2); Node(s, 2, b - tw / 2, tf / 2);
      Node(s, 3, tw / 2, h - tf / 2); Node(s, 4, b - tw / 2, h - tf / 2);
      Line(s, 1, 1, 2, tf); Line(s, 2, 2, 4, tw); Line(s, 3, 4, 3, tf); Line(s, 4, 3, 1, tw);
      break;
    case Shape::Tube: {
      // p0 outer diameter D, p2 wall t; 16 nodes on the mid-line circle from the bottom (1)
      // over the left (5) to the top (9); two half rings from the top down to node 1
      const double D = p[0], t = p[2], r = (D - t) / 2;
      const double pi = std::acos(-1.0);
      for (int k = 1; k <= 16; ++k) {
        const double theta = (k - 1) * pi / 8;
        Node(s, k, r * std::sin(theta), r * std::cos(theta));
      }
      for (int k = 1; k <= 8; ++k) Line(s, k, 10 - k, 9 - k, t);
      for (int k = 9; k <= 15; ++k) Line(s, k, k, k + 1, t);
      Line(s, 16, 16, 1, t);
      *dy = *dz = D / 2;
      break;
    }
    case Shape::Q31: {
      // p1 tb, p2 overhang u, p4 B, p5 tt, p6 twice the web thickness, p7 h
      const double tb = p[1], u = p[2], B = p[4], tt = p[5], web = p[6] / 2, H = p[7];
      Girder_Top_Flange(s, B, u, tt, H);
      for (int k = 6; k <= 10; ++k) Node(s, k, s->y[k - 6], tb / 2);
      Line(s, 1, 6, 7, tb); Line(s, 2, 8, 7, tb); Line(s, 3, 7, 2, web);
      Line(s, 6, 10, 9, tb); Line(s, 7, 8, 9, tb); Line(s, 8, 9, 4, web);
      break;
    }
    case Shape::Q23: {
      // p0 bb plate width, p1 tb, p2 u, p3 e web distance from the plate's outer edge, p4 B,
      // p5 tt, p6 twice the web thickness, p7 h
      const double bb = p[0], tb = p[1], u = p[2], e = p[3], B = p[4], tt = p[5];
      const double web = p[6] / 2, H = p[7];
      Girder_Top_Flange(s, B, u, tt, H);
      Node(s, 6, u - e - B / 2, tb / 2);
      Node(s, 7, u - B / 2, tb / 2);
      Node(s, 8, u - e + bb - B / 2, tb / 2);
      Node(s, 9, B / 2 - u + e - bb, tb / 2);
      Node(s, 10, B / 2 - u, tb / 2);
      Node(s, 11, B / 2 - u + e, tb / 2);
      Line(s, 1, 6, 7, tb); Line(s, 2, 8, 7, tb); Line(s, 3, 7, 2, web);
      Line(s, 6, 11, 10, tb); Line(s, 7, 9, 10, tb); Line(s, 8, 10, 4, web);
      break;
    }
    case Shape::Q24: {
      // p1 tb, p2 u, p3 e web projection below the plate, p4 B, p5 tt, p6, p7 h
      const double tb = p[1], u = p[2], e = p[3], B = p[4], tt = p[5];
      const double web = p[6] / 2, H = p[7];
      Girder_Top_Flange(s, B, u, tt, H);
      Node(s, 6, u - B / 2, e); Node(s, 7, 0, e); Node(s, 8, B / 2 - u, e);
      Node(s, 9, u - B / 2, 0); Node(s, 10, B / 2 - u, 0);
      Line(s, 1, 9, 6, web); Line(s, 2, 7, 6, tb); Line(s, 3, 6, 2, web);
      Line(s, 6, 10, 8, web); Line(s, 7, 7, 8, tb); Line(s, 8, 8, 4, web);
      break;
    }
    case Shape::Q22: {
      // p0 h, p1 tt, p2 tb, p3 tw, p4 top width, p5 bottom width
      const double H = p[0], tt = p[1], tb = p[2], web = p[3], Bt = p[4], Bb = p[5];
      Node(s, 1, -Bt / 2, H - tt / 2); Node(s, 2, 0, H - tt / 2); Node(s, 3, Bt / 2, H - tt / 2);
      Node(s, 4, -Bb / 2, tb / 2); Node(s, 5, 0, tb / 2); Node(s, 6, Bb / 2, tb / 2);
      Line(s, 1, 1, 2, tt); Line(s, 2, 3, 2, tt); Line(s, 3, 2, 5, web);
      Line(s, 4, 4, 5, tb); Line(s, 5, 6, 5, tb);
      break;
    }
    case Shape::None:
      break;
  }
}

}  // namespace

int Fill_Section_Shape_Parameters(int engine_code, float values_out[], const float params[],
                                  char shape_name_out[]) {
  int count = 4;
  const char* text = nullptr;
  switch (engine_code) {
    case 1: case 14: text = kShape_Text_I; break;
    case 2: text = kShape_Text_T; break;
    case 3: text = kShape_Text_U; break;
    case 4: text = kShape_Text_Box; break;
    case 5: text = kShape_Text_L; break;
    case 6: text = kShape_Text_Z; break;
    case 7: text = kShape_Text_Tube; break;
    case 8: text = "Q31"; count = 8; break;
    case 9: text = "Q23"; count = 8; break;
    case 10: text = "Q24"; count = 8; break;
    case 13: text = "Q22"; count = 6; break;
    default: break;
  }
  for (int i = 0; i < count; ++i) values_out[i] = params[i];
  // the Z-section is generated over twice its flange width less the web
  if (engine_code == 6) values_out[1] = 2 * params[1] - params[2];
  if (text != nullptr) memcpy(shape_name_out, text, strlen(text) + 1);
  return count;
}

int Add_DWQB_Node_Array(const double y[], const double z[], int n) {
  for (int k = 1; k <= n; ++k) sections::Insert_DWQB_Node(k, y[k - 1], z[k - 1]);
  return 0;
}

void Shift_Negate_Coordinates(double dy, double dz, double y[], double z[], int n) {
  for (int i = 0; i < n; ++i) {
    y[i] = -(y[i] + dy);
    z[i] = -(z[i] + dz);
  }
}

int Build_DWQB_Standard_Shape(const char* name, const float params[], int* node_count_out,
                              float y_out[], float z_out[], int* line_count_out, int line_a_out[],
                              int line_e_out[], float t_out[], FILE* /*message_file*/) {
  Shape_Model s{};
  double dy = 0.0, dz = 0.0;
  if (name != nullptr && params != nullptr) Make_Shape(Shape_Of_Name(name), params, &s, &dy, &dz);
  Shift_Negate_Coordinates(dy, dz, s.y, s.z, s.node_count);
  Add_DWQB_Node_Array(s.y, s.z, s.node_count);
  for (int k = 1; k <= s.line_count; ++k)
    sections::Add_DWQB_Line_Indexed(line_a_out, line_e_out, t_out, k, s.line_a[k - 1],
                                    s.line_e[k - 1], s.t[k - 1]);
  *node_count_out = s.node_count;
  *line_count_out = s.line_count;
  for (int i = 0; i < s.node_count; ++i) {
    y_out[i] = static_cast<float>(s.y[i]);
    z_out[i] = static_cast<float>(s.z[i]);
  }
  return 0;
}
