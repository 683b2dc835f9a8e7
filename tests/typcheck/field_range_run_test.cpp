// Every number field and table cell of the four toolbar sheets of every proof type the program
// serves, given values beyond the range of a single-precision record field: the sheets refuse
// them, a value that fits but overflows a derived value never reaches the input file, and the
// saved component always opens again and saves unchanged. The fields are found on the screen
// text, so a proof type joins by its row in the dispatch table and its saved input file.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "tests/support/served_types.h"
#include "tests/support/sheet_fields.h"
#include "tests/support/text_lines.h"

namespace {

const char* const kRefused[] = {"1e39", "-1e39", "1e308", "-1e308"};
const char kRefusal[] = "Zahl außerhalb des Zahlenbereichs";

TEST(Field_Range_Run, ValuesBeyondTheRecordFieldsNeverLoseTheSavedComponent) {
  const int served = For_Each_Served_Type("field_range_run", [](const Proof_Type_Row& row, const std::string& type,
                                                                 const std::string& folder,
                                                                 const std::map<std::string, std::string>& env) {
    auto run = [&](const std::string& events) {
      return Run_Served_Type(TYPCHECK_PROGRAM, folder, type, env, events);
    };

    // 1. the sheets of the four buttons, each left with OK, twice (the second round's sheets
    // have handles of their own); an unknown line marks the end of each
    std::string events;
    for (int mark = 1; mark <= 8; ++mark) events += std::to_string((mark - 1) % 4 + 1) + "\nok\n" + Marker(mark) + "\n";
    const std::vector<std::string> pieces = Marked_Pieces(run(events).output, 8);
    ASSERT_EQ(pieces.size(), 8u);
    // also a sheet without targets: the later sheets keep their handles
    std::vector<std::vector<Sheet_Number>> sheets;
    size_t first_round = 0;
    for (int mark = 1; mark <= 8; ++mark) {
      sheets.push_back(Number_Fields_Of(pieces[static_cast<size_t>(mark - 1)]));
      if (mark <= 4) first_round += sheets.back().size();
    }
    EXPECT_GT(first_round, 0u);

    // 2. the same steps: in the first round the values beyond the range, refused everywhere;
    // in the second the largest value that fits, in every field at once (derived values may
    // overflow); then saving
    const std::string original = Read_File(folder + "/0001_05.INP");
    events.clear();
    for (int mark = 1; mark <= 8; ++mark) {
      events += std::to_string((mark - 1) % 4 + 1) + "\n";
      for (const Sheet_Number& target : sheets[static_cast<size_t>(mark - 1)]) {
        if (mark <= 4) {
          for (const char* value : kRefused) events += target.Set(value);
        } else {
          events += target.Set("3.4e38");
        }
      }
      events += "ok\n" + Marker(mark) + "\n";
    }
    Run_Result attacked = run(events + "8\nok\n");
    const std::string first_half = attacked.output.substr(0, attacked.output.find("Unbekannte Eingabe: " + Marker(4)));
    EXPECT_EQ(static_cast<size_t>(Count(first_half, kRefusal)), first_round * std::size(kRefused)) << first_half;
    const std::string saved = Read_File(folder + "/0001_05.INP");
    if (attacked.output.find("Datenfehler !!!") != std::string::npos) {
      EXPECT_EQ(attacked.exit_code, 0);
      EXPECT_EQ(saved, original);
    }
    EXPECT_EQ(saved.find("inf"), std::string::npos) << saved;
    EXPECT_EQ(saved.find("nan"), std::string::npos) << saved;

    // 4. the component opens again and saves unchanged
    Run_Result reopened = run("8\nok\n");
    EXPECT_EQ(reopened.exit_code, 1) << reopened.output;
    EXPECT_EQ(reopened.output.find("Datenfehler"), std::string::npos) << reopened.output;
    EXPECT_EQ(Read_File(folder + "/0001_05.INP"), saved);
  });
  EXPECT_GE(served, 1);
}

// The field of `fields` (a sheet shown anew) that stands where `target` stood when the walk
// began: the same place when the sheet kept its fields, else the first with its label and cell.
// A handle of 0 when there is none.
Sheet_Number Same_Field(const std::vector<Sheet_Number>& fields, const std::vector<Sheet_Number>& first,
                        size_t index) {
  const Sheet_Number& target = first[index];
  if (fields.size() == first.size() && fields[index].label == target.label) return fields[index];
  for (const Sheet_Number& field : fields)
    if (field.label == target.label && field.row == target.row && field.column == target.column) return field;
  return Sheet_Number();
}

// An element of a sheet that can make other fields editable: an alternative ("Wahl"), a yes/no
// switch ("Ja/Nein") or a list of a few entries ("Liste"), with its handle, its label, the
// values it can be set to other than the shown one and its place among the sheet's elements of
// its kind (the same at every opening); or a button ("Knopf", by its id).
struct Sheet_Element {
  std::string kind;
  int handle = 0;
  int ordinal = 0;
  std::string label;
  std::vector<std::string> others;
  bool active = true;
};

// The elements of the first dialog in `segment`.
std::vector<Sheet_Element> Elements_Of(const std::string& segment) {
  std::vector<Sheet_Element> elements;
  std::map<std::string, int> counts;
  for (const std::string& line : sheet_fields_detail::First_Dialog_Lines(segment)) {
    Sheet_Element e;
    char kind[16] = "";
    int number = 0;
    if (sscanf(line.c_str(), "  Knopf %d:", &number) == 1) {
      e.kind = "Knopf";
      e.handle = number;
      e.label = line.substr(line.find(':') + 2);
      e.label = e.label.substr(0, e.label.find("  ("));
    } else if (sscanf(line.c_str(), "  [%d] %15s", &number, kind) == 2) {
      e.kind = kind;
      e.handle = number;
      const size_t from = line.find(kind) + strlen(kind), equals = line.find(" = ", from);
      if (equals == std::string::npos) continue;
      e.label = line.substr(line.find_first_not_of(' ', from), equals - line.find_first_not_of(' ', from));
      const std::string value = line.substr(equals + 3);
      if (e.kind == "Wahl") {
        const size_t at = value.find("Wert ");
        if (value.rfind("( )", 0) == 0 && at != std::string::npos)
          e.others.push_back(sheet_fields_detail::Words_Of(value.substr(at + 5))[0]);
      } else if (e.kind == "Ja/Nein") {
        e.others.push_back(value.rfind("ja", 0) == 0 ? "nein" : "ja");
      } else if (e.kind == "Liste") {
        // a short list by the indexes of its entries ("{0: a, 1: b}")
        const size_t open = value.find("   {0: ");
        int entries = 0;
        for (size_t at = open; open != std::string::npos && at != std::string::npos; at = value.find(", ", at + 1))
          ++entries;
        for (int k = 0; entries <= 8 && k < entries; ++k) e.others.push_back(std::to_string(k));
      } else {
        continue;
      }
    } else {
      continue;
    }
    e.active = line.find("(inaktiv)") == std::string::npos;
    e.ordinal = counts[e.kind]++;
    elements.push_back(e);
  }
  return elements;
}

// The element of `elements` (a sheet shown anew) of the kind and place of `element`; handle 0
// when there is none.
Sheet_Element Same_Element(const std::vector<Sheet_Element>& elements, const Sheet_Element& element) {
  for (const Sheet_Element& e : elements)
    if (e.kind == element.kind && e.ordinal == element.ordinal && e.label == element.label) return e;
  return Sheet_Element();
}

// The title line of a dialog text.
std::string Title_Of(const std::string& dialog) { return dialog.substr(0, dialog.find('\n')); }

// The title line of the first dialog in `segment` (the toolbar's screen is none).
std::string First_Title(const std::string& segment) {
  for (const std::string& line : Text_Lines(segment))
    if (line.rfind("=== ", 0) == 0 && line != "=== Bildschirm ===") return line;
  return "";
}

// A state of a toolbar sheet that the shown component does not have: one element set to another
// value and, for a special-material switch, the button it makes active pressed; what it shows
// (the sheet itself or the dialog the choice opens) and the number fields the walk has not met
// yet there. `depth` counts the dialogs open: 1 the sheet, 2 a sub-dialog.
struct Sheet_Variant {
  int sheet = 0;
  Sheet_Element element;
  std::string value;
  int button = 0;
  int depth = 1;
  std::vector<Sheet_Number> fields;
  std::string what;
};

// Buttons of the toolbar sheets that open a sub-dialog of number fields without a choice before
// them (the others open the profile manager, whose answers a walk cannot give): proof type,
// sheet, button.
struct Sub_Dialog_Button {
  int type, sheet, button;
};
const Sub_Dialog_Button kSub_Dialog_Buttons[] = {
    {13, 1, 1},  // the general bolt pattern of the end-plate frame corner
};

// Every number field and table cell of the four sheets given each hostile number, one field at a
// time, then computed and viewed: neither the screen nor the output list shows a result that is
// no number; the field gets its shown value back before the next one. One run of the program per
// proof type, driven step by step since every opened sheet takes new handles. A value the field
// refuses leaves the component as it was, which the first compute of the run has viewed already.
// Then the same for the fields that only another state of a sheet makes editable: each other
// alternative, yes/no setting and entry of a short list that activates fields or opens a
// dialog, the dialogs of special materials behind their switches, and the sub-dialogs of
// kSub_Dialog_Buttons. The proof types of `types` only.
void Walk_Hostile_Values(const std::set<int>& types) {
  int steps = 0, other_states = 0;
  const int served = For_Each_Served_Type("hostile_value_run", [&](const Proof_Type_Row& row, const std::string& type,
                                                                    const std::string& folder,
                                                                    const std::map<std::string, std::string>& env) {
    if (types.count(row.proof_type) == 0) return;
    const std::string show = row.module->confirm_list != nullptr ? "press 2\n" : "";
    std::vector<std::string> findings;
    auto look = [&](const std::string& text, const std::string& where) {
      const std::string word = Non_Finite_Word(text);
      if (!word.empty()) findings.push_back(where + ": " + word);
    };
    Live_Run run(folder, TYPCHECK_PROGRAM, {"typcheck", "0001", type, "5"}, env);
    auto compute_and_view = [&](const std::string& where) {
      std::string viewed = run.Step("5\n");
      if (!show.empty() && viewed.find("=== Fehlermeldungen ===") == std::string::npos) viewed += run.Step(show);
      look(viewed, where + ", Bildschirm");
      look(Read_File(folder + "/0001_05.OLI"), where + ", Liste");
      unlink((folder + "/0001_05.OLI").c_str());
    };
    compute_and_view("gespeichertes Bauteil");
    std::vector<std::vector<Sheet_Number>> sheets;
    std::vector<std::vector<Sheet_Element>> elements;
    std::vector<std::string> titles;
    for (int button = 1; button <= 4; ++button) {
      const std::string shown = run.Step(std::to_string(button) + "\nabbruch\n");
      sheets.push_back(Number_Fields_Of(shown));
      elements.push_back(Elements_Of(shown));
      titles.push_back(First_Title(shown));
    }
    // 1. the fields of the sheets as the component shows them
    for (const char* value : kHostile_Numbers) {
      for (int button = 1; button <= 4 && !run.failed(); ++button) {
        const std::string sheet = std::to_string(button);
        const std::vector<Sheet_Number>& first = sheets[static_cast<size_t>(button - 1)];
        for (size_t k = 0; k < first.size() && !run.failed(); ++k) {
          const std::string where = "Maske " + sheet + " [" + first[k].label + " " + first[k].Target() + "] = " + value;
          ++steps;
          // the hostile value, kept or refused
          Sheet_Number field = Same_Field(Number_Fields_Of(run.Step(sheet + "\n")), first, k);
          if (field.handle == 0) {
            run.Step("abbruch\n");
            continue;
          }
          const std::string edited = run.Step(field.Set(value) + "ok\nabbruch\n");
          look(edited, where);
          if (edited.find(kRefusal) != std::string::npos) continue;
          compute_and_view(where);
          // the shown value back
          field = Same_Field(Number_Fields_Of(run.Step(sheet + "\n")), first, k);
          if (field.handle != 0 && !first[k].value.empty())
            look(run.Step(field.Set(first[k].value) + "ok\nabbruch\n"), where);
          else
            run.Step("abbruch\n");
        }
      }
    }

    // 2. the other states of the sheets. A state is set on a sheet opened anew, and what it
    // shows is read; afterwards every dialog still open is confirmed, and cancelled when it
    // keeps refusing (an OK may open a dialog of the chosen state; "abbruch" on the toolbar is
    // refused, so an extra one does no harm), until the toolbar shows.
    auto to_toolbar = [&](std::string piece, bool confirm) {
      for (int k = 0; confirm && k < 3 && !run.failed() && !Last_Dialog(piece).empty(); ++k) piece += run.Step("ok\n");
      for (int k = 0; k < 4 && !run.failed() && !Last_Dialog(piece).empty(); ++k) piece += run.Step("abbruch\n");
      return piece;
    };
    // (a choice the sheet holds already may leave the sheet as it was opened)
    auto apply = [&](const Sheet_Variant& v) -> std::string {
      const std::string opened = run.Step(std::to_string(v.sheet) + "\n");
      const Sheet_Element e = Same_Element(Elements_Of(opened), v.element);
      if (e.handle == 0) {
        to_toolbar(opened, false);
        return "";
      }
      std::string lines = e.kind == "Knopf" ? "" : "set " + std::to_string(e.handle) + " " + v.value + "\n";
      if (v.button != 0) lines += "press " + std::to_string(v.button) + "\n";
      return Last_Dialog(opened + run.Step(lines));
    };
    std::vector<Sheet_Variant> variants;
    auto add = [&](Sheet_Variant v) {
      const std::string dialog = apply(v);
      to_toolbar(dialog, false);
      if (dialog.empty()) return;
      const std::string& title = titles[static_cast<size_t>(v.sheet - 1)];
      v.depth = Title_Of(dialog) == title ? 1 : 2;
      for (const Sheet_Number& field : Number_Fields_Of(dialog)) {
        bool walked = false;
        for (const Sheet_Number& known : sheets[static_cast<size_t>(v.sheet - 1)])
          walked = walked || (v.depth == 1 && known.label == field.label && known.row == field.row &&
                              known.column == field.column);
        if (!walked) v.fields.push_back(field);
      }
      if (!v.fields.empty()) variants.push_back(v);
    };
    for (int button = 1; button <= 4 && !run.failed(); ++button) {
      const std::vector<Sheet_Element>& shown = elements[static_cast<size_t>(button - 1)];
      for (const Sheet_Element& e : shown) {
        if (!e.active) continue;
        for (const std::string& value : e.others) {
          Sheet_Variant v;
          v.sheet = button;
          v.element = e;
          v.value = value;
          v.what = "Maske " + std::to_string(button) + " " + e.label + " = " + value;
          add(v);
          if (e.kind != "Ja/Nein") continue;
          // the buttons the switch makes active: the special material's dialog
          const std::string dialog = apply(v);
          to_toolbar(dialog, false);
          for (const Sheet_Element& now : Elements_Of(dialog)) {
            if (now.kind != "Knopf" || !now.active) continue;
            bool was_active = false;
            for (const Sheet_Element& before : shown)
              was_active = was_active || (before.kind == "Knopf" && before.handle == now.handle && before.active);
            if (was_active) continue;
            Sheet_Variant pressed = v;
            pressed.button = now.handle;
            pressed.what = v.what + ", Knopf " + std::to_string(now.handle);
            add(pressed);
          }
        }
      }
    }
    for (const Sub_Dialog_Button& b : kSub_Dialog_Buttons) {
      if (b.type != row.proof_type) continue;
      Sheet_Variant v;
      v.sheet = b.sheet;
      v.element.kind = "Knopf";
      v.element.handle = b.button;
      for (const Sheet_Element& e : elements[static_cast<size_t>(b.sheet - 1)])
        if (e.kind == "Knopf" && e.handle == b.button) v.element = e;
      v.button = b.button;
      v.what = "Maske " + std::to_string(b.sheet) + ", Knopf " + std::to_string(b.button);
      add(v);
    }
    // the later sheets first: a state the geometry sheet stores can change what the material
    // sheet offers (a restraint by cross beams needs no sheeting material)
    std::stable_sort(variants.begin(), variants.end(),
                     [](const Sheet_Variant& a, const Sheet_Variant& b) { return a.sheet > b.sheet; });
    other_states += static_cast<int>(variants.size());
    for (const Sheet_Variant& v : variants) {
      for (size_t k = 0; k < v.fields.size() && !run.failed(); ++k) {
        for (const char* value : kHostile_Numbers) {
          if (run.failed()) break;
          const std::string where = v.what + " [" + v.fields[k].label + " " + v.fields[k].Target() + "] = " + value;
          ++steps;
          std::string dialog = apply(v);
          Sheet_Number field = Same_Field(Number_Fields_Of(dialog), v.fields, k);
          if (field.handle == 0) {
            findings.push_back(where + ": nicht angezeigt");
            to_toolbar(dialog, false);
            break;
          }
          const std::string edited = to_toolbar(run.Step(field.Set(value)), true);
          look(edited, where);
          if (edited.find(kRefusal) != std::string::npos) continue;
          compute_and_view(where);
          dialog = apply(v);
          field = Same_Field(Number_Fields_Of(dialog), v.fields, k);
          if (field.handle != 0 && !v.fields[k].value.empty())
            look(to_toolbar(run.Step(field.Set(v.fields[k].value)), true), where);
          else
            to_toolbar(dialog, false);
        }
      }
    }
    EXPECT_FALSE(run.failed()) << run.output().substr(run.output().size() > 20000 ? run.output().size() - 20000 : 0);
    const Run_Result ended = run.Finish("8\nok\n");
    EXPECT_FALSE(ended.timed_out) << ended.output.substr(ended.output.size() > 20000 ? ended.output.size() - 20000 : 0);
    for (const char* trouble : {"Lesefehler", "runtime error", "AddressSanitizer"})
      EXPECT_EQ(ended.output.find(trouble), std::string::npos) << ended.output;
    std::string all;
    for (size_t k = 0; k < findings.size() && k < 60; ++k) all += findings[k] + "\n";
    EXPECT_TRUE(findings.empty()) << findings.size() << " Stellen:\n" << all;

    // the saved component opens again and saves unchanged
    const std::string saved = Read_File(folder + "/0001_05.INP");
    const Run_Result reopened = Run_Served_Type(TYPCHECK_PROGRAM, folder, type, env, "8\nok\n");
    EXPECT_EQ(reopened.exit_code, 1) << reopened.output;
    EXPECT_EQ(Read_File(folder + "/0001_05.INP"), saved);
  });
  EXPECT_GE(served, 1);
  EXPECT_GT(steps, 0);
  EXPECT_GT(other_states, 0);
  printf("walk: %d steps, %d other states of sheets\n", steps, other_states);
}

// The walk in four runs, so that each stays within the time of one test: the splices and beam
// connections, the column bases, the stability checks, the frame corners and the thin-walled
// section.
const std::set<int> kSplices = {1, 2, 3, 21, 22, 23, 24}, kColumn_Bases = {4, 5, 6, 25, 26},
                    kStability = {7, 8, 9, 11, 12}, kFrame_Corners = {10, 13, 15};
TEST(Field_Range_Run, HostileValuesInSplicesNeverShowAResultThatIsNoNumber) { Walk_Hostile_Values(kSplices); }
TEST(Field_Range_Run, HostileValuesInColumnBasesNeverShowAResultThatIsNoNumber) {
  Walk_Hostile_Values(kColumn_Bases);
}
TEST(Field_Range_Run, HostileValuesInStabilityChecksNeverShowAResultThatIsNoNumber) {
  Walk_Hostile_Values(kStability);
}
TEST(Field_Range_Run, HostileValuesInFrameCornersNeverShowAResultThatIsNoNumber) {
  Walk_Hostile_Values(kFrame_Corners);
}
// A proof type the dispatch table serves is in one of the four runs.
TEST(Field_Range_Run, EveryServedTypeIsWalked) {
  for (const Proof_Type_Row& row : g_proof_type_table) {
    if (row.driver == nullptr) continue;
    const int t = row.proof_type;
    EXPECT_EQ(kSplices.count(t) + kColumn_Bases.count(t) + kStability.count(t) + kFrame_Corners.count(t), 1u) << t;
  }
}

}  // namespace
