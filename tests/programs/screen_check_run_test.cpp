// Every sheet and dialog that the example components and the reviewed fixtures open, driven
// through the event stream with every register page chosen, reads whole inside its dialog: each
// snapshot of the screen is checked for elements outside their sheet or the screen, buttons
// over buttons, texts cut short or set too small, labels drawn in the colour of what lies under
// them and number fields without a label. A fault names the snapshot, the sheet and the element.
// A run without faults removes its snapshots (they are large).
#include <gtest/gtest.h>
#include <dirent.h>

#include <algorithm>
#include <set>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/zorbwin/zw_internal.h"
#include "tests/support/example_programs.h"
#include "tests/support/run_program.h"
#include "tests/support/svg_texts.h"

namespace {

struct Rect {
  double x1, y1, x2, y2;
};

Rect Box_Of(const std::string& tag) {
  Rect r{0, 0, 0, 0};
  sscanf(Svg_Attribute(tag, "data-box").c_str(), "%lf %lf %lf %lf", &r.x1, &r.y1, &r.x2, &r.y2);
  return r;
}

bool Overlaps(const Rect& a, const Rect& b) { return a.x1 < b.x2 && b.x1 < a.x2 && a.y1 < b.y2 && b.y1 < a.y2; }
bool Inside(const Rect& inner, const Rect& outer) {
  return inner.x1 >= outer.x1 - 1 && inner.y1 >= outer.y1 - 1 && inner.x2 <= outer.x2 + 1 && inner.y2 <= outer.y2 + 1;
}

// A filled rectangle of the snapshot, at the offset where it was written.
struct Filled {
  size_t at;
  Rect box;
  std::string fill;
};

std::vector<Filled> Filled_Rects(const std::string& svg) {
  std::vector<Filled> rects;
  for (size_t at = svg.find("<rect "); at != std::string::npos; at = svg.find("<rect ", at + 1)) {
    const std::string tag = svg.substr(at, svg.find('>', at) - at);
    const std::string fill = Svg_Attribute(tag, "fill");
    if (fill.size() != 7 || fill[0] != '#') continue;
    const double x = Svg_Number(tag, "x", 0), y = Svg_Number(tag, "y", 0);
    rects.push_back({at, {x, y, x + Svg_Number(tag, "width", 0), y + Svg_Number(tag, "height", 0)}, fill});
  }
  return rects;
}

// The colour under a point, of the rectangles written before `before`; white when none.
std::string Ground_At(const std::vector<Filled>& rects, size_t before, double x, double y) {
  std::string ground = "#ffffff";
  for (const Filled& r : rects) {
    if (r.at >= before) break;
    if (x >= r.box.x1 && x <= r.box.x2 && y >= r.box.y1 && y <= r.box.y2) ground = r.fill;
  }
  return ground;
}

// One text of a sheet: where it stands, its look and its words.
struct Sheet_Text {
  size_t at;
  double x, y, size, squeeze;  // squeeze: the horizontal scale it is set with (1: its natural width)
  std::string css_class, fill, plain;
};

// The faults of one snapshot, each on a line naming the sheet and the element.
std::vector<std::string> Faults_Of(const std::string& svg, const std::string& name) {
  std::vector<std::string> faults;
  const Rect screen{0, 0, Svg_Number(svg.substr(0, svg.find('>')), "width", 1024) - 1,
                    Svg_Number(svg.substr(0, svg.find('>')), "height", 768) - 1};
  const std::vector<Filled> rects = Filled_Rects(svg);
  std::vector<size_t> starts;
  for (size_t at = svg.find("<g class=\"sheet\""); at != std::string::npos; at = svg.find("<g class=\"sheet\"", at + 1))
    starts.push_back(at);
  for (size_t s = 0; s < starts.size(); ++s) {
    const size_t end = s + 1 < starts.size() ? starts[s + 1] : svg.size();
    const std::string part = svg.substr(starts[s], end - starts[s]);
    const Rect sheet = Box_Of(part.substr(0, part.find('>')));
    std::string title = "(ohne Titel)";
    std::vector<Sheet_Text> texts;
    For_Each_Svg_Text(part, [&](const std::string& tag, const std::string& content) {
      const std::string css = Svg_Attribute(tag, "class");
      if (css == "title") title = Svg_Content(content);
      texts.push_back({0, Svg_Number(tag, "x", 0), Svg_Number(tag, "y", 0), Svg_Number(tag, "font-size", 12),
                       Svg_Squeeze(tag), css,
                       Svg_Attribute(tag, "fill"), Svg_Content(content)});
    });
    {  // the offsets of the texts in the whole snapshot, for the ground under them
      size_t k = 0;
      for (size_t at = part.find("<text "); at != std::string::npos && k < texts.size(); at = part.find("<text ", at + 1))
        texts[k++].at = starts[s] + at;
    }
    const std::string where = name + ": Maske \"" + title + "\": ";
    if (!Inside(sheet, screen)) faults.push_back(where + "die Maske ragt über den Bildschirm");
    // the elements
    struct Shown_Element {
      std::string kind, handle;
      Rect box;
    };
    std::vector<Shown_Element> elements;
    for (size_t at = part.find("<g class=\"element\""); at != std::string::npos;
         at = part.find("<g class=\"element\"", at + 1)) {
      const std::string tag = part.substr(at, part.find('>', at) - at);
      elements.push_back({Svg_Attribute(tag, "data-kind"), Svg_Attribute(tag, "data-handle"), Box_Of(tag)});
    }
    for (size_t k = 0; k < elements.size(); ++k) {
      const Shown_Element& e = elements[k];
      const std::string element = where + e.kind + " " + e.handle;
      if (!Inside(e.box, sheet)) faults.push_back(element + " ragt aus der Maske");
      if (!Inside(e.box, screen)) faults.push_back(element + " ragt über den Bildschirm");
      if (e.kind != "button" && e.kind != "help") continue;
      for (size_t j = k + 1; j < elements.size(); ++j)
        if ((elements[j].kind == "button" || elements[j].kind == "help") && Overlaps(e.box, elements[j].box))
          faults.push_back(element + " liegt über Knopf " + elements[j].handle);
    }
    // a button's lines stand inside its box
    for (size_t at = part.find("<g class=\"element\""); at != std::string::npos;
         at = part.find("<g class=\"element\"", at + 1)) {
      const std::string tag = part.substr(at, part.find('>', at) - at);
      if (Svg_Attribute(tag, "data-kind") != "button") continue;
      const Rect box = Box_Of(tag);
      const std::string group = part.substr(at, part.find("</g>", at) - at);
      double last_y = -1e9;
      For_Each_Svg_Text(group, [&](const std::string& text_tag, const std::string& content) {
        const double y = Svg_Number(text_tag, "y", 0), size = Svg_Number(text_tag, "font-size", 12);
        // inside the box, and below the line before it
        if (y > box.y2 + 1 || y - 0.7 * size < box.y1 - 1 || y - last_y < 0.9 * size)
          faults.push_back(where + "button " + Svg_Attribute(tag, "data-handle") + ": Zeile \"" + Svg_Content(content) +
                           "\" steht nicht im Knopf");
        last_y = y;
      });
    }
    // the texts: whole, readable, on a ground they stand out from, inside the sheet
    for (const Sheet_Text& t : texts) {
      if (t.css_class != "label" && t.css_class != "button" && t.css_class != "title") continue;
      const std::string text = where + t.css_class + " \"" + t.plain + "\"";
      if (t.plain.find("\xE2\x80\xA6") != std::string::npos) faults.push_back(text + " ist abgeschnitten");
      if (t.size < kZW_Smallest_Label - 0.01) faults.push_back(text + " ist zu klein gesetzt");
      if (t.squeeze < 0.8)
        faults.push_back(text + " ist zu eng gesetzt");
      if (t.x < sheet.x1 - 1 || t.x > sheet.x2 || t.y > sheet.y2 + 1 || t.y < sheet.y1)
        faults.push_back(text + " steht außerhalb der Maske");
      const std::string ground = Ground_At(rects, t.at, t.x + 2, t.y - t.size * 0.35);
      if (zw_contrast(t.fill, ground) < 2.0)
        faults.push_back(text + " in " + t.fill + " auf " + ground + " ist nicht lesbar");
    }
    // no label on a separator line of its sheet
    for (size_t at = part.find("<line "); at != std::string::npos; at = part.find("<line ", at + 1)) {
      const std::string tag = part.substr(at, part.find('>', at) - at);
      const double y1 = Svg_Number(tag, "y1", 0), y2 = Svg_Number(tag, "y2", 0);
      if (y1 != y2) continue;
      const double lx1 = std::min(Svg_Number(tag, "x1", 0), Svg_Number(tag, "x2", 0));
      const double lx2 = std::max(Svg_Number(tag, "x1", 0), Svg_Number(tag, "x2", 0));
      for (const Sheet_Text& t : texts) {
        if (t.css_class != "label") continue;
        const double right = t.x + zw_svg_text_width(t.plain, t.size);
        if (y1 > t.y - 0.7 * t.size && y1 < t.y && lx1 < right && lx2 > t.x)
          faults.push_back(where + "label \"" + t.plain + "\" liegt auf einer Linie");
      }
    }
    // every number field has a label: a text left of it on its row, or a head above it
    for (const Shown_Element& e : elements) {
      if (e.kind != "number") continue;
      bool labelled = false;
      for (const Sheet_Text& t : texts) {
        if (t.css_class != "label" || t.plain.find_first_not_of(' ') == std::string::npos) continue;
        const bool on_row = t.x < e.box.x1 && t.y >= e.box.y1 - 2 && t.y <= e.box.y2 + 12;
        const bool above = t.y <= e.box.y1 + 2 && t.y >= e.box.y1 - 48 && t.x < e.box.x2 && t.x >= e.box.x1 - 160;
        labelled = labelled || on_row || above;
      }
      if (!labelled) faults.push_back(where + "number " + e.handle + " ohne Beschriftung");
    }
  }
  return faults;
}

// A run of a program: the component's files, the proof type and the dialogs it opens.
struct Screen_Run {
  const char* input;  // an input file of the source tree (null: the example's, or none)
  const char* proof_type;
  const char* events;
};

struct Program_Runs {
  const char* name;
  std::vector<Screen_Run> runs;
};

// The toolbar's dialogs of a proof type, each closed with OK (a button the type has not is
// refused and the run goes on), then the end without saving.
constexpr const char* kToolbar_Dialogs = "1\nok\n2\nok\n3\nok\n4\nok\n8\nspeichern = nein\nok\n";

const std::vector<Program_Runs>& All_Runs() {
  static const std::vector<Program_Runs> runs = {
      {"typcheck",
       {{nullptr, nullptr, kToolbar_Dialogs},
        {"tests/fixtures/input_files/typcheck_4.INP", "4", kToolbar_Dialogs},
        {"tests/fixtures/input_files/typcheck_5.INP", "5", kToolbar_Dialogs},
        {"tests/fixtures/input_files/typcheck_6.INP", "6", kToolbar_Dialogs},
        {"tests/fixtures/input_files/typcheck_7.INP", "7", kToolbar_Dialogs},
        {"tests/fixtures/input_files/typcheck_8.INP", "8", kToolbar_Dialogs},
        {"tests/fixtures/input_files/typcheck_9.INP", "9", kToolbar_Dialogs},
        {"tests/fixtures/input_files/typcheck_11.INP", "11", kToolbar_Dialogs},
        {"tests/fixtures/input_files/typcheck_12.INP", "12", kToolbar_Dialogs},
        {"tests/fixtures/input_files/typcheck_25.INP", "25", kToolbar_Dialogs},
        {"tests/fixtures/input_files/typcheck_26.INP", "26", kToolbar_Dialogs}}},
      {"weldjoint", {{nullptr, nullptr, kToolbar_Dialogs}}},
      // the foundation's dialogs with its check dialogs, every page of the column-base sheet
      // (the anchors' page with its own register), the soil of the loads, the print settings
      {"colbase",
       {{nullptr, nullptr,
         "1\nok\n2\nok\n"
         "3\nGrundbruch = ja\npress 5\nok\nGleiten = ja\npress 6\nok\nSohldruck = ja\npress 21\nok\nabbruch\n"
         "4\nseite 2\nseite 3\nseite 102\nseite 103\nseite 4\nseite 5\nabbruch\n"
         "5\npress 27\nok\nok\n6\nok\n7\n8\nabbruch\n10\nspeichern = nein\nok\n"}}},
      // the system and loads sheets, and the result viewer through its plots and its table
      {"cranebeam",
       {{nullptr, nullptr,
         "1\nok\n2\nok\n4\nok\n5\npress 12\npress 12\npress 12\nDarstellung = 1\npress 6\n"
         "8\nspeichern = nein\nok\n"},
        {"tests/fixtures/cranebeam/plate_girder_b4.INP", nullptr, kToolbar_Dialogs},
        {"tests/fixtures/cranebeam/rolled_two_spans.INP", nullptr, kToolbar_Dialogs}}},
      // the geometry sheet with each of its part dialogs
      {"beamjoint",
       {{nullptr, nullptr,
         "1\n3\nok\n4\nok\n5\nok\n6\nok\n7\nok\n8\nok\n9\nok\n10\nok\n20\nok\nok\n"
         "2\nok\n3\nok\n4\nok\n8\nspeichern = nein\nok\n"},
        {"tests/fixtures/beamjoint/end_plate_right.INP", nullptr, "1\n8\nok\n9\nok\nok\n3\nok\n4\nok\n8\nspeichern = nein\nok\n"},
        {"tests/fixtures/beamjoint/fin_plate_right.INP", nullptr, "1\n9\nok\nok\n3\nok\n8\nspeichern = nein\nok\n"},
        {"tests/fixtures/beamjoint/typified_angles_right.INP", nullptr, "1\n9\nok\nok\n3\nok\n8\nspeichern = nein\nok\n"},
        {"tests/fixtures/beamjoint/angles_both_sides.INP", nullptr, "1\n8\nok\n9\nok\nok\n3\nok\n8\nspeichern = nein\nok\n"}}},
  };
  return runs;
}

std::vector<std::string> Snapshots_In(const std::string& folder) {
  std::vector<std::string> files;
  if (DIR* dir = opendir(folder.c_str())) {
    while (const dirent* entry = readdir(dir)) {
      const std::string file = entry->d_name;
      if (file.size() > 4 && file.substr(file.size() - 4) == ".svg") files.push_back(file);
    }
    closedir(dir);
  }
  std::sort(files.begin(), files.end());
  return files;
}

class Screen_Check : public testing::TestWithParam<Program_Runs> {};

TEST_P(Screen_Check, EverySheetReadsWholeInsideItsDialog) {
  const Program_Runs& program = GetParam();
  const Program_Case* found = nullptr;
  for (const Program_Case& c : kPrograms)
    if (std::string(c.name) == program.name) found = &c;
  ASSERT_NE(found, nullptr);
  std::vector<std::string> faults;
  std::set<std::string> seen;
  int snapshots = 0;
  for (size_t r = 0; r < program.runs.size(); ++r) {
    const Screen_Run& run = program.runs[r];
    Program_Case c = *found;
    if (run.proof_type != nullptr) c.proof_type = run.proof_type;
    const std::string folder = Example_Folder(c, std::string("screen_check_") + c.name + std::to_string(r));
    if (run.input != nullptr)
      Write_File(folder + "/" + c.component + "_05.INP", Read_File(std::string(ZORB_SOURCE_DIR) + "/" + run.input));
    const std::string snapshots_folder = folder + "/snapshots";
    mkdir(snapshots_folder.c_str(), 0755);
    std::vector<std::string> arguments = {c.name, c.component, c.proof_type, "5"};
    if (c.plot != nullptr) arguments.push_back(c.plot);
    std::map<std::string, std::string> environment = Environment_Of(folder);
    environment["ZORBWIN_SNAPSHOT"] = snapshots_folder;
    environment["ZORBWIN_QUIET"] = "1";
    const Run_Result result = Run_Program(folder, c.program, arguments, environment, run.events, 240);
    EXPECT_FALSE(result.timed_out) << run.events;
    EXPECT_GE(result.exit_code, 0) << run.events << result.output;
    const std::string label = std::string(c.name) + " " + c.proof_type + (run.input != nullptr ? std::string(" ") + run.input : "");
    const size_t before = faults.size();
    for (const std::string& file : Snapshots_In(snapshots_folder)) {
      ++snapshots;
      // a sheet shown again shows its faults again: each is named once, with its first snapshot
      for (const std::string& fault : Faults_Of(Read_File(snapshots_folder + "/" + file), "")) {
        if (!seen.insert(fault).second) continue;
        faults.push_back(label + " " + file + fault);
      }
    }
    if (faults.size() == before) Output_Of("rm -rf '" + snapshots_folder + "'");
  }
  EXPECT_GT(snapshots, 0);
  std::string all;
  for (const std::string& fault : faults) all += fault + "\n";
  EXPECT_TRUE(faults.empty()) << faults.size() << " Fehler:\n" << all;
}

INSTANTIATE_TEST_SUITE_P(Programs, Screen_Check, testing::ValuesIn(All_Runs()),
                         [](const testing::TestParamInfo<Program_Runs>& info) { return std::string(info.param.name); });

}  // namespace
