// The redraw of a window: the scene of colbase's column-base sheet (the largest sheet, with its
// register pages, the section sketch and the anchor plan) drawn from its SVG text onto a screen
// of 1024 x 768 pixels by the window's own routine, as the window does each time the scene
// changed. The scene is the snapshot colbase writes with the sheet open on the example component.
// The run fails (an error line, exit code 1) when a redraw takes more than 20 ms.
#include <benchmark/benchmark.h>
#include <cairo.h>
#include <dirent.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "bench/best_time.h"
#include "platform/zorbwin/window_render.h"

namespace {

constexpr double kMost_Redraw_Seconds = 0.020;
// Button 4 opens the sheet; its second register page (the foot plate with the anchor plan) is
// the fullest.
constexpr const char* kColumn_Base_Sheet_Events = "4\nseite 2\nsnapshot\n";
constexpr const char* kColumn_Base_Sheet_Mark = "<g class=\"tab\" data-id=\"2\" data-chosen=\"1\">";
constexpr int kWidth = 1024, kHeight = 768;

std::string Read_All(const std::string& path) {
  std::string text;
  FILE* file = fopen(path.c_str(), "rb");
  if (file == nullptr) return text;
  char buffer[65536];
  size_t n;
  while ((n = fread(buffer, 1, sizeof buffer, file)) > 0) text.append(buffer, n);
  fclose(file);
  return text;
}

// colbase on the example column base, the column-base sheet opened, a snapshot taken; returns
// the SVG text of the last snapshot that shows the sheet (empty when there is none).
std::string Column_Base_Scene() {
  char folder[] = "/tmp/window_redraw_bench_XXXXXX";
  if (mkdtemp(folder) == nullptr) return "";
  const std::string work = folder, snapshots = work + "/screens";
  const std::string example = std::string(ZORB_SOURCE_DIR) + "/data/example/0041/0041_05.TXT";
  const std::string events = work + "/events";
  FILE* out = fopen(events.c_str(), "w");
  if (out == nullptr) return "";
  fputs(kColumn_Base_Sheet_Events, out);
  fclose(out);
  const std::string command = "cd " + work + " && cp " + example + " . && env DATA=" ZORB_BUILD_DIR "/data EXEC=" ZORB_BUILD_DIR
                              "/exec TEMP=" + work + " HVR_DATAPATH=" + work + " ZORBWIN_QUIET=1 ZORBWIN_SNAPSHOT=" +
                              snapshots + " ZORBWIN_EVENTS=" + events + " " COLBASE_PROGRAM " 0041 41 5 1 >/dev/null 2>&1";
  if (system(command.c_str()) == -1) return "";
  std::string scene;
  for (int k = 1;; ++k) {
    char name[64];
    snprintf(name, sizeof name, "/screen_%04d.svg", k);
    const std::string svg = Read_All(snapshots + name);
    if (svg.empty()) break;
    if (svg.find(kColumn_Base_Sheet_Mark) != std::string::npos) scene = svg;
  }
  const std::string clean = "rm -rf " + work;
  if (system(clean.c_str()) == -1) return scene;
  return scene;
}

const std::string& Scene() {
  static const std::string scene = Column_Base_Scene();
  return scene;
}

// One redraw: the scene read and drawn onto a fresh white screen.
int Redraw(cairo_surface_t* screen) {
  cairo_t* cr = cairo_create(screen);
  cairo_set_source_rgb(cr, 1.0, 1.0, 1.0);
  cairo_paint(cr);
  const int status = zw_render_svg(cr, Scene(), kWidth, kHeight);
  cairo_destroy(cr);
  cairo_surface_flush(screen);
  return status;
}

void BM_Column_Base_Sheet_Redraw(benchmark::State& state) {
  if (Scene().empty()) {
    state.SkipWithError("no snapshot of the column-base sheet");
    return;
  }
  cairo_surface_t* screen = cairo_image_surface_create(CAIRO_FORMAT_RGB24, kWidth, kHeight);
  for (auto _ : state) benchmark::DoNotOptimize(Redraw(screen));
  cairo_surface_destroy(screen);
  state.counters["svg_bytes"] = static_cast<double>(Scene().size());
}
BENCHMARK(BM_Column_Base_Sheet_Redraw)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  if (Scene().empty()) {
    fprintf(stderr, "error: colbase left no snapshot of its column-base sheet\n");
    return 1;
  }
  cairo_surface_t* screen = cairo_image_surface_create(CAIRO_FORMAT_RGB24, kWidth, kHeight);
  const double seconds = Seconds_Of([&] { return Redraw(screen); }, 10);
  cairo_surface_destroy(screen);
  printf("redraw of the column-base sheet: %.1f ms (limit %.0f ms)\n", seconds * 1e3, kMost_Redraw_Seconds * 1e3);
  if (seconds > kMost_Redraw_Seconds) {
    fprintf(stderr, "error: a redraw of the column-base sheet takes %.1f ms, more than %.0f ms\n", seconds * 1e3,
            kMost_Redraw_Seconds * 1e3);
    return 1;
  }
  return 0;
}
