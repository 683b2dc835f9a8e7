#include "colbase/plate/pressure_picture.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <new>
#include <vector>

#include "colbase/plate/input_echo.h"
#include "common/oli/error_list.h"
#include "common/frame/file_names.h"
#include "platform/zorbgrft/zorbgrft.h"

namespace {

// Share of the larger plate side left free around the plate: its whole outline and the axes
// stand inside the picture.
constexpr double kPicture_Margin = 0.1;

constexpr double kPi = 3.14159265358979323846;
constexpr int kCircle_Points = 100;
constexpr int kCorners = 4;

struct File_Closer {
  void operator()(FILE* f) const { fclose(f); }
};

// The content of a result file, read whole before anything is written.
struct Pressure_Field {
  int nodes = 0, elements = 0;
  std::vector<float> x, y, p;
  std::vector<int> corners;
  float x_max = 0.0f, y_max = 0.0f;
};

// 0 when read; kPressure_No_Results for a short or malformed file, kPressure_No_Memory when the
// arrays cannot be had.
int Read_Pressure_Field(FILE* file, Pressure_Field* f) {
  int per_element = 0;
  if (fscanf(file, "%d%d%d", &f->nodes, &f->elements, &per_element) != 3) return kPressure_No_Results;
  if (f->nodes < 1 || f->nodes > kMax_Pressure_Nodes || f->elements < 0 || f->elements > kMax_Pressure_Nodes ||
      per_element != kCorners)
    return kPressure_No_Results;
  try {
    f->x.resize(f->nodes);
    f->y.resize(f->nodes);
    f->p.resize(f->nodes);
    f->corners.resize(static_cast<size_t>(f->elements) * kCorners);
  } catch (const std::bad_alloc&) {
    return kPressure_No_Memory;
  }
  for (int i = 0; i < f->nodes; ++i) {
    if (fscanf(file, "%f%f", &f->x[i], &f->y[i]) != 2 || !std::isfinite(f->x[i]) || !std::isfinite(f->y[i]))
      return kPressure_No_Results;
    f->x_max = i == 0 ? f->x[i] : std::max(f->x_max, f->x[i]);
    f->y_max = i == 0 ? f->y[i] : std::max(f->y_max, f->y[i]);
  }
  for (int& c : f->corners)
    if (fscanf(file, "%d", &c) != 1 || c < 0 || c >= f->nodes) return kPressure_No_Results;
  for (float& p : f->p)
    if (fscanf(file, "%f", &p) != 1 || !std::isfinite(p)) return kPressure_No_Results;
  return 0;
}

void Write_Outline_Line(FILE* oli, double x1, double y1, double x2, double y2) {
  fprintf(oli, " 2 %.2f %.2f %.2f %.2f 0.0\n", x1, y1, x2, y2);
}

}  // namespace

int Write_OLI_Pressure_Picture(FILE* oli, const Column_Base_Record* record, int anchor_count,
                               const Anchor_Record* anchors, const Pressure_Picture_Input* input, double width,
                               double height, const char* title) {
  if (oli == nullptr) return kPressure_No_Results;
  // 1., 2. the whole file first, so that a bad one leaves only its line in the list
  std::unique_ptr<FILE, File_Closer> file(Open_Regular_File(input->result_file));
  if (file == nullptr) return Write_ERR_Line(oli, kPressure_No_Results, "keine Ergebnisse aus FEM-Berechnung");
  Pressure_Field f;
  const int status = Read_Pressure_Field(file.get(), &f);
  if (status == kPressure_No_Memory) return Write_ERR_Line(oli, status, "zuwenig Speicher");
  if (status != 0) return Write_ERR_Line(oli, status, "keine Ergebnisse aus FEM-Berechnung");
  // 7. the pressures raise the envelope; the envelope picture shows its values
  float* envelope = input->envelope;
  if (envelope != nullptr)
    for (int i = 0; i < f.nodes; ++i) envelope[i] = std::max(envelope[i], f.p[i]);
  const auto value = [&](int i) {
    return input->use_envelope != 0 && envelope != nullptr ? envelope[i] : f.p[i];
  };
  // 3. to 6. the nodes, the plate at the top of the window with a margin around it for its
  // whole outline and the axes. The picture shows x' to the right and y' upwards, as the plan
  // sketch and the anchor table: the FE system runs against them from the corner x' = a/2,
  // y' = b/2, so a node at (x, y) stands at (x_max - x, y_max - y) of the plate.
  const double m = kPicture_Margin * std::max(f.x_max, f.y_max);
  const double s = std::max((f.x_max + 2.0 * m) / width, (f.y_max + 2.0 * m) / height);
  const double x0 = m, y0 = height * s - m - f.y_max;
  fprintf(oli, "\n\n#LOADNODES\n %d\n", f.nodes);
  for (int i = 0; i < f.nodes; ++i) fprintf(oli, " %.3f %.3f\n", x0 + f.x_max - f.x[i], y0 + f.y_max - f.y[i]);
  // 8., 9. the contour block
  OLI_setFlags_(oli, 896, 0);
  fputs("\n\n#SHOWCON\n 0 0 1\n", oli);
  fputs(title, oli);
  fputs(" 0 0 0\n", oli);
  fprintf(oli, " %d\n", Picture_Resolution(width, height));
  fprintf(oli, " %.2f %.2f %.2f %.2f\n", 0.0, width * s, 0.0, height * s);
  fprintf(oli, " %.2f %.2f\n", 0.0, input->upper);
  // 10. the elements with a pressed corner
  for (int e = 0; e < f.elements; ++e) {
    const int* c = &f.corners[static_cast<size_t>(e) * kCorners];
    if (std::none_of(c, c + kCorners, [&](int n) { return value(n) > 0.0f; })) continue;
    fprintf(oli, " %d", kCorners);
    for (int j = 0; j < kCorners; ++j) fprintf(oli, " %d %.2f", c[j], value(c[j]));
    fputs("\n", oli);
  }
  // 11. the outline: plate edges, column walls, anchor crosses
  fputs(" 0\n", oli);
  const double a = record->block.a / 10.0, b = record->block.b / 10.0;
  Write_Outline_Line(oli, x0, y0, x0 + a, y0);
  Write_Outline_Line(oli, x0 + a, y0, x0 + a, y0 + b);
  Write_Outline_Line(oli, x0 + a, y0 + b, x0, y0 + b);
  Write_Outline_Line(oli, x0, y0 + b, x0, y0);
  const Column_Base_FE_Geometry& fe = record->results.fe_geometry;
  const int fe_nodes = std::clamp(fe.node_count, 0, kColumn_Base_Max_Nodes);
  for (int k = 0; k < std::clamp(fe.line_count, 0, kColumn_Base_Max_Nodes); ++k) {
    const int n1 = fe.line_start[k], n2 = fe.line_end[k];
    if (n1 < 0 || n1 >= fe_nodes || n2 < 0 || n2 >= fe_nodes) continue;
    Write_Outline_Line(oli, x0 + a - fe.node_x[n1], y0 + b - fe.node_y[n1], x0 + a - fe.node_x[n2],
                       y0 + b - fe.node_y[n2]);
  }
  for (int i = 0; i < std::clamp(anchor_count, 0, kMax_Anchors); ++i) {
    const double x = x0 + a / 2 + anchors[i].x / 10.0, y = y0 + b / 2 + anchors[i].y / 10.0;
    const double h = anchors[i].washer / 10.0 / 2.0;
    Write_Outline_Line(oli, x - h, y, x + h, y);
    Write_Outline_Line(oli, x, y - h, x, y + h);
  }
  // the axes x' (the longer arrow) and y' from the plate centre beyond its edges
  const double cx = x0 + a / 2, cy = y0 + b / 2, head = 0.3 * m;
  const double x_end = x0 + a + 0.8 * m, y_end = y0 + b + 0.8 * m;
  Write_Outline_Line(oli, cx, cy, x_end, cy);
  Write_Outline_Line(oli, x_end, cy, x_end - head, cy + 0.5 * head);
  Write_Outline_Line(oli, x_end, cy, x_end - head, cy - 0.5 * head);
  Write_Outline_Line(oli, cx, cy, cx, y_end);
  Write_Outline_Line(oli, cx, y_end, cx - 0.5 * head, y_end - head);
  Write_Outline_Line(oli, cx, y_end, cx + 0.5 * head, y_end - head);
  fputs(" 0\n 0\n", oli);
  return 0;
}

void Write_OLI_Circle(FILE* oli, double x, double y, double r) {
  if (oli == nullptr) return;
  fprintf(oli, " 18 %d", kCircle_Points);
  for (int i = 0; i < kCircle_Points; ++i) {
    const double phi = 2.0 * kPi * i / kCircle_Points;
    fprintf(oli, " %lf %lf", x + r * std::cos(phi), y + r * std::sin(phi));
  }
  fputs("\n", oli);
}
