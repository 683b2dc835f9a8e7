// The sheets of every served proof type as their snapshots draw them: every element stays inside
// its sheet on every screen; on the geometry sheet number fields end before their units, texts
// and buttons stay inside the sheet and apart, labels with markup have real sub- and
// superscripts, names are shown bare, and inactive fields' units are grey.
#include <gtest/gtest.h>

#include <dirent.h>

#include <algorithm>
#include <regex>
#include <string>
#include <vector>

#include "common/frame/start_up.h"
#include "platform/zorbwin/zw_internal.h"
#include "tests/support/run_program.h"

namespace {

const char* const kUnset = "\x01unset";

struct Rect {
  int x1, y1, x2, y2;
};

// A <text> of the snapshot: where it starts, its role, colour, content and drawn width.
struct Text {
  int x, y;
  std::string role, fill, content;
  double width;
};

// One element of the top sheet: its box, whether it is active, the role of its value text.
struct Element {
  Rect box;
  bool active;
  std::string role;
};

struct Sheet {
  Rect box{0, 0, 0, 0};
  std::vector<Text> texts;
  std::vector<Element> elements;
};

std::string Attribute(const std::string& tag, const std::string& name) {
  size_t at = tag.find(" " + name + "=\"");
  if (at == std::string::npos) return "";
  at += name.size() + 3;
  return tag.substr(at, tag.find('"', at) - at);
}

// The width a text takes: its characters at their sizes, times the scale it is squeezed with.
Text Read_Text(const std::string& element) {
  std::string tag = element.substr(0, element.find('>') + 1);
  Text t{std::stoi(Attribute(tag, "x")), std::stoi(Attribute(tag, "y")), Attribute(tag, "class"),
         Attribute(tag, "fill"), "", 0.0};
  const double size = std::stod(Attribute(tag, "font-size"));
  const bool bold = Attribute(tag, "font-weight") == "bold";
  std::string body = element.substr(tag.size(), element.rfind("</text>") - tag.size());
  std::regex span("<tspan([^>]*)>([^<]*)</tspan>|([^<]+)");
  for (std::sregex_iterator it(body.begin(), body.end(), span), end; it != end; ++it) {
    std::string attributes = (*it)[1], text = (*it)[2].matched ? (*it)[2].str() : (*it)[3].str();
    std::string span_size = Attribute(attributes, "font-size");
    t.content += text;
    t.width += zw_svg_text_width(text, span_size.empty() ? size : std::stod(span_size), bold);
  }
  std::string squeeze = Attribute(tag, "transform");
  if (squeeze.rfind("matrix(", 0) == 0) t.width *= std::stod(squeeze.substr(7));
  return t;
}

// The top (last) sheet of a snapshot.
Sheet Top_Sheet(const std::string& svg) {
  Sheet sheet;
  size_t at = svg.rfind("<g class=\"sheet\"");
  if (at == std::string::npos) return sheet;
  std::string part = svg.substr(at);
  sscanf(Attribute(part.substr(0, part.find('>')), "data-box").c_str(), "%d %d %d %d", &sheet.box.x1, &sheet.box.y1,
         &sheet.box.x2, &sheet.box.y2);
  std::regex text("<text [^>]*>.*?</text>");
  for (std::sregex_iterator it(part.begin(), part.end(), text), end; it != end; ++it)
    sheet.texts.push_back(Read_Text(it->str()));
  std::regex element(
      "<g class=\"element\" data-handle=\"\\d+\" data-active=\"(\\d)\"[^>]*>\n<rect x=\"(-?\\d+)\" y=\"(-?\\d+)\" "
      "width=\"(\\d+)\" height=\"(\\d+)\"[^\n]*\n(<path[^\n]*\n)?(<text [^>]*class=\"(\\w+)\")?");
  for (std::sregex_iterator it(part.begin(), part.end(), element), end; it != end; ++it) {
    int x = std::stoi((*it)[2]), y = std::stoi((*it)[3]);
    sheet.elements.push_back({{x, y, x + std::stoi((*it)[4]) - 1, y + std::stoi((*it)[5]) - 1},
                              (*it)[1] == "1", (*it)[8]});
  }
  return sheet;
}

// Every element of every sheet of a snapshot that reaches out of its sheet, as
// "handle: box in sheet box".
std::vector<std::string> Elements_Outside_Their_Sheets(const std::string& svg) {
  std::vector<std::string> outside;
  const std::string sheet_tag = "<g class=\"sheet\"";
  for (size_t at = svg.find(sheet_tag); at != std::string::npos;) {
    size_t next = svg.find(sheet_tag, at + 1);
    std::string part = svg.substr(at, next == std::string::npos ? std::string::npos : next - at);
    Rect sheet{0, 0, 0, 0};
    sscanf(Attribute(part.substr(0, part.find('>')), "data-box").c_str(), "%d %d %d %d", &sheet.x1, &sheet.y1,
           &sheet.x2, &sheet.y2);
    std::regex element("<g class=\"element\" data-handle=\"(\\d+)\"[^>]* data-box=\"(-?\\d+) (-?\\d+) (-?\\d+) (-?\\d+)\"");
    for (std::sregex_iterator it(part.begin(), part.end(), element), end; it != end; ++it) {
      Rect b{std::stoi((*it)[2]), std::stoi((*it)[3]), std::stoi((*it)[4]), std::stoi((*it)[5])};
      if (b.x1 < sheet.x1 || b.y1 < sheet.y1 || b.x2 > sheet.x2 || b.y2 > sheet.y2)
        outside.push_back((*it)[1].str() + ": " + (*it)[2].str() + " " + (*it)[3].str() + " " + (*it)[4].str() + " " +
                          (*it)[5].str() + " in " + std::to_string(sheet.x1) + " " + std::to_string(sheet.y1) + " " +
                          std::to_string(sheet.x2) + " " + std::to_string(sheet.y2));
    }
    at = next;
  }
  return outside;
}

bool Same_Row(const Text& t, const Rect& r) { return t.y - 11 < r.y2 && r.y1 < t.y + 3; }

TEST(Sheet_Snapshot, GeometrySheetOfEveryServedTypeReadsCleanly) {
  int inactive_fields = 0, subscripts = 0;
  for (const Proof_Type_Row& row : g_proof_type_table) {
    if (row.driver == nullptr) continue;
    const std::string type = std::to_string(row.proof_type);
    SCOPED_TRACE("proof type " + type);
    const std::string folder = Make_Test_Folder("sheet_snapshot_" + type);
    Write_File(folder + "/0001_05.INP",
               Read_File(std::string(ZORB_SOURCE_DIR) + "/tests/fixtures/input_files/typcheck_" + type + ".INP"));
    std::map<std::string, std::string> env = {
        {"DATA", std::string(ZORB_BUILD_DIR) + "/data"}, {"EXEC", std::string(ZORB_BUILD_DIR) + "/exec"},
        {"TEMP", folder}, {"HVR_DATAPATH", folder}, {"ZORBWIN_EVENTS", kUnset}, {"ZORBWIN_QUIET", kUnset},
        {"ZORBWIN_SNAPSHOT", folder + "/svg"}, {"ZORB_TEST", kUnset}};
    Run_Result run = Run_Program(folder, TYPCHECK_PROGRAM, {"typcheck", "0001", type, "5"}, env,
                                 "1\nabbruch\n8\nok\n");
    ASSERT_EQ(run.exit_code, 1) << run.output;
    // every screen of the run (the start sheet, material and section, geometry): each element
    // stays inside its sheet
    std::vector<std::string> screens;
    if (DIR* dir = opendir((folder + "/svg").c_str())) {
      while (dirent* entry = readdir(dir))
        if (std::string(entry->d_name).find(".svg") != std::string::npos) screens.push_back(entry->d_name);
      closedir(dir);
    }
    std::sort(screens.begin(), screens.end());
    EXPECT_GE(screens.size(), 3u);
    for (const std::string& screen : screens)
      for (const std::string& element : Elements_Outside_Their_Sheets(Read_File(folder + "/svg/" + screen)))
        ADD_FAILURE() << screen << ": element " << element;

    // the screen while the geometry sheet waits
    const std::string svg = Read_File(folder + "/svg/screen_0002.svg");
    const Sheet sheet = Top_Sheet(svg);
    ASSERT_FALSE(sheet.elements.empty()) << svg;
    ASSERT_GT(sheet.box.x2, sheet.box.x1);

    for (const Text& t : sheet.texts) {
      if (t.role == "picture") continue;
      SCOPED_TRACE(t.role + " \"" + t.content + "\"");
      // inside the sheet
      EXPECT_GE(t.x, sheet.box.x1);
      EXPECT_LE(t.x + t.width, sheet.box.x2 + 0.5);
      // markup is drawn, not shown as its plain form; a name without padding or guillemets
      if (t.role == "label") {
        EXPECT_EQ(t.content.find('_'), std::string::npos);
      }
      if (t.role == "name") {
        EXPECT_EQ(t.content.find("\u00AB"), std::string::npos);
        EXPECT_FALSE(!t.content.empty() && t.content.back() == ' ');
      }
    }
    subscripts += static_cast<int>(svg.find("baseline-shift=\"sub\"") != std::string::npos);

    for (const Element& e : sheet.elements) {
      // boxes inside the sheet and apart from each other
      EXPECT_GE(e.box.x1, sheet.box.x1);
      EXPECT_LE(e.box.x2, sheet.box.x2);
      for (const Element& other : sheet.elements) {
        if (&other != &e && other.role == "button" && e.role == "button") {
          EXPECT_FALSE(e.box.x1 <= other.box.x2 && other.box.x1 <= e.box.x2 && e.box.y1 <= other.box.y2 &&
                       other.box.y1 <= e.box.y2)
              << e.box.x1 << "," << e.box.y1 << " and " << other.box.x1 << "," << other.box.y1;
        }
      }
      if (e.role != "number") continue;
      // a number field ends before the texts that follow it on its row; its unit is grey
      // when the field is inactive
      const Text* unit = nullptr;
      for (const Text& t : sheet.texts)
        if (t.role == "label" && Same_Row(t, e.box) && t.x > e.box.x1) {
          EXPECT_LT(e.box.x2, t.x) << "field at " << e.box.x1 << "," << e.box.y1 << " covers \"" << t.content << "\"";
          if (unit == nullptr || t.x < unit->x) unit = &t;
        }
      if (!e.active && unit != nullptr && unit->content == "mm") {
        ++inactive_fields;
        EXPECT_NE(unit->fill, "#000000") << "unit of the inactive field at " << e.box.x1 << "," << e.box.y1;
      }
    }
  }
  EXPECT_GE(inactive_fields, 1);  // the frame corners' plate fields of a rolled section
  EXPECT_GE(subscripts, 1);  // the labels with markup are spans, not "t_b"
}

}  // namespace
