// Geometry of the imported sections: polygon and line caches built from the section texts.
#include "sections/imported/imported_geometry.h"

#include <math.h>
#include <stdio.h>
#include <string.h>

namespace {

constexpr int kLine_Size = kImported_Line_Size;
constexpr double kRoot_Half = 0.70710678118654752;  // 1/sqrt(2)

// The cached section: node, text and length must all match.
struct Cache_Key {
  const Imported_Section_Text* node;
  const char* text;
  int length;
};

bool Same_Section(const Cache_Key& key, const Imported_Section_Text* section) {
  return section != nullptr && key.node == section && key.text == section->text &&
         key.length == section->length && section->text != nullptr;
}

// Polygon cache. Invariant: polygon p holds the points first[p] .. first[p] + count[p] - 1;
// the ranges follow each other without gaps; total points used <= the pool.
struct Polygon_Cache {
  Cache_Key key;
  int polygon_count;
  int first[kMax_Imported_Polygons];
  int count[kMax_Imported_Polygons];
  double y[kMax_Imported_Polygon_Points];
  double z[kMax_Imported_Polygon_Points];
};

struct Line_Cache {
  Cache_Key key;
  Imported_Wall_Model model;
};

Polygon_Cache g_polygons;
// The points of one polygon as the text gives them, before the arcs are expanded.
struct Given_Points {
  double y[kMax_Imported_Polygon_Points];
  double z[kMax_Imported_Polygon_Points];
  double arc[kMax_Imported_Polygon_Points];
} g_given;
Line_Cache g_lines;

// Values a section can have: finite and within kMax_Section_Coordinate, so that no sum or
// product of the geometry overflows.
bool All_Finite(const double* values, int n) {
  for (int k = 0; k < n; ++k)
    if (!isfinite(values[k]) || fabs(values[k]) > kMax_Section_Coordinate) return false;
  return true;
}

void Reference_Point(const Imported_Section_Text* section, double* ey, double* ez) {
  *ey = 0.0;
  *ez = 0.0;
  if (Find_Text_Value(section, ".EY_", ey) == 0 || !All_Finite(ey, 1)) *ey = 0.0;
  if (Find_Text_Value(section, ".EZ_", ez) == 0 || !All_Finite(ez, 1)) *ez = 0.0;
}

void Reset_Polygons() {
  g_polygons.key = Cache_Key{};
  g_polygons.polygon_count = 0;
}

void Reset_Lines() {
  g_lines.key = Cache_Key{};
  g_lines.model.node_count = 0;
  g_lines.model.line_count = 0;
}

// Inserts the points of the arc with value a from point P to Q into the pool behind *used.
// False when the pool is full or the arc cannot be computed.
bool Expand_Arc(double py, double pz, double qy, double qz, double a, int* used) {
  const double c = hypot(qy - py, qz - pz);
  if (!(c > 0.0)) return true;  // no chord: nothing to insert
  // 1. sagitta, radius and centre; a tiny sagitta bulges a little to the positive side
  double s = a * c;
  if (fabs(s) < 1e-5 * c) s = 1e-5 * c;
  const double r = c * c / (8.0 * s) + s / 2.0;
  const double ny = (qz - pz) / c, nz = (py - qy) / c;
  const double cy = 0.5 * (py + qy) + (r - s) * ny, cz = 0.5 * (pz + qz) + (r - s) * nz;
  // 2. opening angle and the number of points on it
  const double phi = s > 0.0 ? 2.0 * atan2(c, 2.0 * (r - s)) : 2.0 * atan2(c, 2.0 * (s - r));
  if (!isfinite(phi) || !isfinite(cy) || !isfinite(cz)) return false;
  int q = static_cast<int>(5.0 * phi);  // phi lies in [0, 2 pi]
  if (q < 3) q = 3;
  double delta = phi / (q + 1);
  if (s > 0.0) delta = -delta;
  if (*used + q > kMax_Imported_Polygon_Points) return false;
  // 3. P turned about the centre in steps of delta
  for (int j = 1; j <= q; ++j) {
    const double cs = cos(j * delta), sn = sin(j * delta);
    const double yz[2] = {cy + cs * (py - cy) - sn * (pz - cz), cz + sn * (py - cy) + cs * (pz - cz)};
    if (!All_Finite(yz, 2)) return false;
    g_polygons.y[*used] = yz[0];
    g_polygons.z[*used] = yz[1];
    ++*used;
  }
  return true;
}

// Reads one polygon block (point count, then its points) into the pool behind *used, arcs
// expanded. False on any fault of the block.
bool Read_Polygon(int p, double ey, double ez, int* used) {
  char line[kLine_Size];
  int m = 0;
  if (!Next_Text_Line_Copy(line) || sscanf(line, "%d", &m) != 1 || m < 0) return false;
  if (m > kMax_Imported_Polygon_Points - *used) return false;
  // 1. the given points with their arc values
  double* read_y = g_given.y;
  double* read_z = g_given.z;
  double* arc = g_given.arc;
  for (int k = 0; k < m; ++k) {
    int number = 0;
    double v[3];
    if (!Next_Text_Line_Copy(line) || sscanf(line, "%d%lf%lf%lf", &number, &v[0], &v[1], &v[2]) != 4 ||
        !All_Finite(v, 3))
      return false;
    read_y[k] = v[0] - ey;
    read_z[k] = v[1] - ez;
    arc[k] = v[2];
  }
  // 2. each point followed by the points of its arc to the next point (cyclic)
  g_polygons.first[p] = *used;
  for (int k = 0; k < m; ++k) {
    if (*used >= kMax_Imported_Polygon_Points) return false;
    g_polygons.y[*used] = read_y[k];
    g_polygons.z[*used] = read_z[k];
    ++*used;
    const int next = (k + 1) % m;
    if (arc[k] != 0.0 && !Expand_Arc(read_y[k], read_z[k], read_y[next], read_z[next], arc[k], used))
      return false;
  }
  g_polygons.count[p] = *used - g_polygons.first[p];
  return true;
}

// The polygon i of the section, parsed when needed; -1 when there is none.
int Polygon_Index(const Imported_Section_Text* section, int i) {
  const int n = Parse_Imported_Polygons(section);
  return i >= 0 && i < n ? i : -1;
}

void Polygon_Point(int p, int k, double* y, double* z) {
  const int at = g_polygons.first[p] + k;
  *y = g_polygons.y[at];
  *z = g_polygons.z[at];
}

// Line i of the section, parsed when needed, with its unit direction and length; false when
// there is no such line.
bool Line_Geometry(const Imported_Section_Text* section, int i, double* sy, double* sz,
                   double* ey, double* ez, double* length, double* t) {
  const int n = Parse_Imported_Lines(section);
  if (i < 0 || i >= n) return false;
  const Imported_Wall_Model& m = g_lines.model;
  *sy = m.y[m.start[i]];
  *sz = m.z[m.start[i]];
  const double dy = m.y[m.end[i]] - *sy, dz = m.z[m.end[i]] - *sz;
  *length = hypot(dy, dz);
  *t = m.t[i];
  if (!(*length > 0.0)) return true;
  *ey = dy / *length;
  *ez = dz / *length;
  return true;
}

void Put(double v[3], double y, double z) {
  v[0] = 0.0;
  v[1] = y;
  v[2] = z;
}

}  // namespace

bool Next_Text_Line_Copy(char line[kImported_Line_Size]) {
  const char* text = Next_Text_Line();
  if (text == nullptr) return false;
  size_t n = strcspn(text, "\n");
  if (n >= kImported_Line_Size) n = kImported_Line_Size - 1;
  memcpy(line, text, n);
  line[n] = '\0';
  return true;
}

int Read_Imported_Wall_Model(const Imported_Section_Text* section, double shift_y, double shift_z,
                             Imported_Wall_Model* model) {
  if (model == nullptr) return 0;
  model->node_count = 0;
  model->line_count = 0;
  char line[kLine_Size];
  // 1. the nodes
  int nodes = 0;
  if (Find_Text_Block(section, "NODES", &nodes) == 0 || nodes < 0 || nodes > kMax_Imported_Nodes)
    return 0;
  for (int k = 0; k < nodes; ++k) {
    double v[2];
    if (!Next_Text_Line_Copy(line) ||
        sscanf(line, "%d%lf%lf", &model->node_number[k], &v[0], &v[1]) != 3 || !All_Finite(v, 2))
      return 0;
    model->y[k] = v[0] - shift_y;
    model->z[k] = v[1] - shift_z;
  }
  // 2. the lines, their end nodes looked up by number (the last node of a number wins)
  int lines = 0;
  if (Find_Text_Block(section, "LINES", &lines) == 0 || lines < 0 || lines > kMax_Imported_Lines)
    return 0;
  for (int k = 0; k < lines; ++k) {
    int a = 0, e = 0;
    if (!Next_Text_Line_Copy(line) ||
        sscanf(line, "%d%d%d%lf", &model->line_number[k], &a, &e, &model->t[k]) != 4 ||
        !All_Finite(&model->t[k], 1))
      return 0;
    model->start[k] = -1;
    model->end[k] = -1;
    for (int n = 0; n < nodes; ++n) {
      if (model->node_number[n] == a) model->start[k] = n;
      if (model->node_number[n] == e) model->end[k] = n;
    }
    if (model->start[k] < 0 || model->end[k] < 0) return 0;
  }
  model->node_count = nodes;
  model->line_count = lines;
  return 1;
}

int Parse_Imported_Polygons(const Imported_Section_Text* section) {
  // 1. the cached section
  if (Same_Section(g_polygons.key, section)) return g_polygons.polygon_count;
  Reset_Polygons();
  if (section == nullptr || section->text == nullptr) return 0;
  // 2. reference point and the block
  double ey = 0.0, ez = 0.0;
  Reference_Point(section, &ey, &ez);
  int n = 0;
  if (Find_Text_Block(section, "POLYS", &n) == 0 || n < 0) return 0;
  if (n >= kMax_Imported_Polygons) n = kMax_Imported_Polygons - 1;
  // 3. and 4. n + 1 polygons with their arcs expanded
  int used = 0;
  for (int p = 0; p <= n; ++p) {
    if (!Read_Polygon(p, ey, ez, &used)) {
      Reset_Polygons();
      return 0;
    }
  }
  // 5. cached
  g_polygons.key = Cache_Key{section, section->text, section->length};
  g_polygons.polygon_count = n + 1;
  return g_polygons.polygon_count;
}

int Get_Imported_Polygon_Point_Count(const Imported_Section_Text* section, int i) {
  const int p = Polygon_Index(section, i);
  return p < 0 ? 0 : g_polygons.count[p];
}

int Get_Imported_Polygon_Edge_Normal(const Imported_Section_Text* section, int i, int k,
                                     double normal[3]) {
  const int p = Polygon_Index(section, i);
  if (p < 0 || normal == nullptr || k < 0 || k >= g_polygons.count[p]) return 0;
  double ay, az, by, bz;
  Polygon_Point(p, k, &ay, &az);
  Polygon_Point(p, (k + 1) % g_polygons.count[p], &by, &bz);
  const double dy = by - ay, dz = bz - az, l = hypot(dy, dz);
  if (!(l > 0.0)) return 0;
  Put(normal, dz / l, -dy / l);
  return 1;
}

int Get_Imported_Polygon_Corner(const Imported_Section_Text* section, int i, int k, int* side,
                                double point[3], double direction[3]) {
  const int p = Polygon_Index(section, i);
  if (p < 0 || side == nullptr || point == nullptr || direction == nullptr) return 0;
  const int m = g_polygons.count[p];
  if (m == 0 || k < 0 || k > m) return 0;
  if (k == m) k = 0;
  double ay, az, py, pz, by, bz;
  Polygon_Point(p, (k + m - 1) % m, &ay, &az);
  Polygon_Point(p, k, &py, &pz);
  Polygon_Point(p, (k + 1) % m, &by, &bz);
  Put(point, py, pz);
  *side = 0;
  const double la = hypot(py - ay, pz - az), lb = hypot(py - by, pz - bz);
  if (!(la > 0.0) || !(lb > 0.0)) return 1;  // an edge without length: no direction
  const double uy = (py - ay) / la, uz = (pz - az) / la;
  const double vy = (py - by) / lb, vz = (pz - bz) / lb;
  const double wy = uy + vy, wz = uz + vz, lw = hypot(wy, wz);
  if (lw <= 0.2) {  // almost straight: the sum as it is
    Put(direction, wy, wz);
    return 1;
  }
  *side = (uy - vy) * wz - (uz - vz) * wy <= 0.0 ? 1 : -1;
  Put(direction, *side * wy / lw, *side * wz / lw);
  return 1;
}

int Parse_Imported_Lines(const Imported_Section_Text* section) {
  // 1. the cached section
  if (Same_Section(g_lines.key, section)) return g_lines.model.line_count;
  Reset_Lines();
  if (section == nullptr || section->text == nullptr) return 0;
  // 2. and 3. reference point, nodes and lines
  double ey = 0.0, ez = 0.0;
  Reference_Point(section, &ey, &ez);
  if (Read_Imported_Wall_Model(section, ey, ez, &g_lines.model) == 0) {
    Reset_Lines();
    return 0;
  }
  // 4. cached
  g_lines.key = Cache_Key{section, section->text, section->length};
  return g_lines.model.line_count;
}

int Get_Imported_Line_Point_Count(const Imported_Section_Text* section, int i) {
  const int n = Parse_Imported_Lines(section);
  return i >= 0 && i < n ? 4 : 0;
}

int Get_Imported_Line_Point(const Imported_Section_Text* section, int i, int type, int* flag,
                            double point[3], double direction[3]) {
  if (type == 4) type = 0;
  if (type < 0 || type > 3 || flag == nullptr || point == nullptr || direction == nullptr) return 0;
  double sy, sz, ey = 0, ez = 0, length, t;
  if (!Line_Geometry(section, i, &sy, &sz, &ey, &ez, &length, &t) || !(length > 0.0)) return 0;
  const Imported_Wall_Model& m = g_lines.model;
  const double h = 0.5 * t, d = kRoot_Half;
  // the right-hand offset of the wall's edge
  const double ry = h * ez, rz = -h * ey;
  const double endy = m.y[m.end[i]], endz = m.z[m.end[i]];
  switch (type) {
    case 0:
      Put(point, sy + ry, sz + rz);
      Put(direction, d * (ez - ey), d * (-ey - ez));
      break;
    case 1:
      Put(point, endy + ry, endz + rz);
      Put(direction, d * (ez + ey), d * (ez - ey));
      break;
    case 2:
      Put(point, endy - ry, endz - rz);
      Put(direction, d * (ey - ez), d * (ez + ey));
      break;
    default:
      Put(point, sy - ry, sz - rz);
      Put(direction, d * (-ey - ez), d * (ey - ez));
      break;
  }
  *flag = 1;
  return 1;
}

int Get_Imported_Line_Direction(const Imported_Section_Text* section, int i, int type,
                                double direction[3]) {
  if (type == 4) type = 0;
  if (type < 0 || type > 3 || direction == nullptr) return 0;
  double sy, sz, ey = 0, ez = 0, length, t;
  if (!Line_Geometry(section, i, &sy, &sz, &ey, &ez, &length, &t) || !(length > 0.0)) return 0;
  switch (type) {
    case 0: Put(direction, ez, -ey); break;
    case 1: Put(direction, ey, ez); break;
    case 2: Put(direction, -ez, ey); break;
    default: Put(direction, -ey, -ez); break;
  }
  return 1;
}
