// Each program's whole job in a real window, as the engineer does it on the example component:
// every sheet of the toolbar opened by its button and closed by its OK, two values changed by a
// click on their field and typing, the computation's list read in the viewer down to its end, the
// list printed, the end with saving. The run saves the input file the event stream saves for the
// same steps.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/printed_verdict.h"
#include "tests/support/text_lines.h"
#include "tests/support/window_run.h"

namespace {

// A sheet of the toolbar: the start of its button's caption and the values typed into it (the
// field's label as the screen text names it, the text typed).
struct Sheet_Step {
  const char* button;
  std::vector<std::pair<const char*, const char*>> typed;
};

class Whole_Job : public Window_Run {
 protected:
  // A click on a toolbar button once the program waits for input again: a click that comes while
  // the program still works after a dialog (the busy pointer) is dropped by the window, as the
  // engineer's double clicks are, and a loaded machine can stretch that work past the moment the
  // screen was drawn. The refusal of a mark comes back only once the program reads input again.
  void Click_Toolbar(const std::string& screen, const char* caption) {
    Step();
    Click(Button_Box(screen, caption));
  }
  // Opens each sheet by its button, types its values and closes it by its OK.
  void Work_Sheets(const std::vector<Sheet_Step>& sheets) {
    for (const Sheet_Step& sheet : sheets) {
      SCOPED_TRACE(sheet.button);
      Click_Toolbar(main_screen_, sheet.button);
      std::string screen = Step();
      for (const auto& [label, text] : sheet.typed) {
        Type_Into(screen, label, text);
        screen = Step();
        EXPECT_NE(screen.rfind(std::string(label) + " = " + text), std::string::npos) << screen;
      }
      Click(Ok_Box(Snapshot()));
      screen = Step();
      // the sheet is closed: the main screen is the last one shown
      EXPECT_NE(screen.rfind("=== Bildschirm ==="), std::string::npos) << screen;
      EXPECT_EQ(screen.find("=== ", screen.rfind("=== Bildschirm ===") + 1), std::string::npos) << screen;
    }
  }
  // Computes and views the list by the toolbar's button: the verdict line (the list's last line
  // holding `verdict`) is brought into view by Page Down, End shows the list's last line, Escape
  // closes the viewer.
  void View_List(const std::string& verdict) {
    Click_Toolbar(main_screen_, "Berechn");
    // the boxes of the run's warnings each taken note of by Enter, until the viewer stands
    std::string said;
    for (int k = 0; k < 20 && !View_Of(Snapshot()).shown; ++k) {
      said += Shown_After("");
      if (Message_Of(Snapshot()).ok.found()) {
        ASSERT_TRUE(display_.Key("Return"));
      }
    }
    ASSERT_NE(said.find("--- Ende der Ausgabeliste ---\n"), std::string::npos) << said;
    const size_t begin = said.find("--- Ausgabeliste ");
    ASSERT_NE(begin, std::string::npos) << said;
    std::vector<std::string> lines;
    for (const std::string& line : Text_Lines(said.substr(begin, said.rfind("--- Ende der Ausgabeliste") - begin))) {
      const size_t first = line.find_first_not_of(' ');
      if (first != std::string::npos) lines.push_back(line.substr(first, line.find_last_not_of(' ') - first + 1));
    }
    ASSERT_GT(lines.size(), 2u) << said;
    std::string verdict_line;
    for (const std::string& line : lines)
      if (line.find(verdict) != std::string::npos) verdict_line = line;
    ASSERT_FALSE(verdict_line.empty()) << said;
    Viewer_View view = View_Of(Snapshot());
    ASSERT_TRUE(view.shown) << Snapshot_Path();
    EXPECT_EQ(view.scroll, 0);
    for (int k = 0; k < 20 && !view.Shows(verdict_line) && view.scroll < view.most; ++k) {
      ASSERT_TRUE(display_.Key("Next"));
      Shown_After("");
      view = View_Of(Snapshot());
    }
    EXPECT_TRUE(view.Shows(verdict_line)) << verdict_line << " not in " << Snapshot_Path();
    ASSERT_TRUE(display_.Key("End"));
    Shown_After("");
    view = View_Of(Snapshot());
    EXPECT_EQ(view.scroll, view.most);
    // the list's last line of text (a drawing at the end is a picture, its labels no text of the
    // pages) stands in view
    std::string last_line;
    const std::vector<Svg_Text> texts = Texts_Of(Snapshot());
    for (size_t k = lines.size(); k-- > 0 && last_line.empty();)
      for (const Svg_Text& text : texts)
        if (text.css_class == "oli-text" && text.plain == lines[k]) last_line = lines[k];
    EXPECT_GE(last_line.size(), 4u) << Snapshot_Path();
    EXPECT_TRUE(view.Shows(last_line)) << last_line << " not in " << Snapshot_Path();
    ASSERT_TRUE(display_.Key("Escape"));
    Shown_After("");
    EXPECT_FALSE(View_Of(Snapshot()).shown) << Snapshot_Path();
  }
  // Prints by the toolbar's button (and `start`, the button of the print settings it opens, when
  // it opens them): the box names the PDF written, its OK takes it away.
  void Print(const char* start = nullptr) {
    const std::string pdf = std::string(program_->component) + "_05.pdf";
    Click_Toolbar(main_screen_, "Ergebnisse drucken");
    if (start != nullptr) {
      Step();
      Click(Button_Box(Snapshot(), start));
    }
    // the boxes of warnings on the way each taken note of by Enter, until the printed box stands
    const std::string said = Shown_After("");
    for (int k = 0; k < 10 && Message_Of(Snapshot()).text.compare(0, 16, "Die Ausgabeliste") != 0; ++k) {
      if (Message_Of(Snapshot()).ok.found()) {
        ASSERT_TRUE(display_.Key("Return"));
      }
      Shown_After("");
    }
    EXPECT_NE(run_->output().find("Gedruckt: " + pdf + "\n"), std::string::npos) << said;
    const Message_View printed = Message_Of(Snapshot());
    EXPECT_EQ(printed.text, "Die Ausgabeliste ist gedruckt in die Datei\n" + pdf + "\nOK\n");
    EXPECT_EQ(Read_File(folder_ + "/" + pdf).compare(0, 5, "%PDF-"), 0);
    Click(printed.ok);
    Shown_After("");
    EXPECT_FALSE(Message_Of(Snapshot()).shown) << Snapshot_Path();
  }
  // Ends with saving; the input file saved is the one `events` save by the stream.
  void End_Saving(const std::string& events) {
    Click_Toolbar(main_screen_, "Ende");
    const std::string screen = Step();
    ASSERT_NE(screen.find("speichern = ja"), std::string::npos) << screen;
    Click(Ok_Box(Snapshot()));
    const Run_Result end = Finish_Taking_Boxes();
    EXPECT_EQ(end.exit_code, 1) << end.output;
    EXPECT_EQ(Read_File(folder_ + "/" + program_->component + "_05.INP"), Saved_By_Stream(*program_, events));
  }
  void Start_Job(const char* name) {
    Start(name, std::string("whole_job_") + name);
    Step();
    main_screen_ = Snapshot();
  }

  std::string main_screen_;
};

TEST_F(Whole_Job, Weldjoint) {
  Start_Job("weldjoint");
  Work_Sheets({{"Geometr", {{"Plattendicke:", "25"}}}, {"Material", {}}, {"Lastang", {{"N,d", "-150"}}}});
  View_List("Nachweis nicht erf\u00fcllt");
  Print();
  End_Saving("1\nPlattendicke: = 25\nok\n2\nok\n4\nN,d = -150\nok\n5\n6\n8\nspeichern = ja\nok\n");
}

TEST_F(Whole_Job, Typcheck) {
  Start_Job("typcheck");
  Work_Sheets({{"Geometr", {{"b", "220"}}}, {"Material", {}}, {"Verbindungsm", {}},
               {"Lastang", {{"Zugkraft N_d", "900"}}}});
  View_List("Nachweis erf\u00fcllt.");
  Print();
  End_Saving("1\nb = 220\nok\n2\nok\n3\nok\n4\nZugkraft N_d = 900\nok\n5\n6\n8\nspeichern = ja\nok\n");
}

TEST_F(Whole_Job, Colbase) {
  Start_Job("colbase");  // from the defaults: the example has no input file
  Work_Sheets({{"Geometrie des", {{"d", "1.2"}}}, {"Material des", {}}, {"Berechnungsopt", {}}, {"Angaben zum", {}},
               {"Lastang", {}}, {"Steuerung", {{"x:", "24"}}}});
  View_List("Der Nachweis konnte nicht erf\u00fcllt werden !");
  Print("Ausdruck starten");
  End_Saving("1\nd = 1.2\nok\n2\nok\n3\nok\n4\nok\n5\nok\n6\nx: = 24\nok\n7\n8\n36\n10\nspeichern = ja\nok\n");
}

// cranebeam shows its results, not its list, when it computes: the table of results is scrolled
// to its last row, the viewer ended by its button; the verdict is read from the printed list.
TEST_F(Whole_Job, Cranebeam) {
  Start_Job("cranebeam");
  Work_Sheets({{"Geometr", {}}, {"Material", {}}, {"Lastang", {{"Schwingbeiwert", "1.3"}, {"g", "2.5"}}}});
  Click_Toolbar(main_screen_, "Berechn");
  std::string screen = Step();
  ASSERT_NE(screen.find("=== Ergebnis ==="), std::string::npos) << screen;
  Click(Element_Box(Snapshot(), Handle_Of(screen, "Darstellung")));  // the table
  screen = Step();
  int first = 0, last = 0, count = 0;
  const size_t at = screen.rfind("Tabelle: Zeilen ");
  ASSERT_NE(at, std::string::npos) << screen;
  ASSERT_EQ(sscanf(screen.c_str() + at, "Tabelle: Zeilen %d-%d von %d", &first, &last, &count), 3);
  ASSERT_LT(last, count);
  ASSERT_TRUE(display_.Key("End"));
  screen = Step();
  EXPECT_NE(screen.find("-" + std::to_string(count) + " von " + std::to_string(count) + "\n"), std::string::npos)
      << screen;
  Click(Button_Box(Snapshot(), "Abbruch"));  // the viewer's end
  screen = Step();
  EXPECT_EQ(screen.find("=== ", screen.rfind("=== Bildschirm ===") + 1), std::string::npos) << screen;
  Print();
  const std::vector<std::string> verdict = Printed_From_Last_Verdict(Pdf_Layout_Text(folder_ + "/0032_05.pdf"));
  ASSERT_FALSE(verdict.empty());
  EXPECT_NE(verdict[0].find("Nachweis"), std::string::npos) << verdict[0];
  End_Saving("1\nok\n2\nok\n4\nSchwingbeiwert = 1.3\ng = 2.5\nok\n5\nDarstellung = 1\npress 6\n6\n8\nspeichern = ja\nok\n");
}

TEST_F(Whole_Job, Beamjoint) {
  Start_Job("beamjoint");
  Work_Sheets({{"Geometr", {}}, {"Material", {}}, {"Verbindungsm", {{"Nennlochspiel  \u0394d", "2"}}},
               {"Lastang", {{"V_d (rechts)", "120"}}}});
  View_List("Alle Nachweise wurden erfolgreich gef\u00fchrt!");
  Print();
  End_Saving("1\nok\n2\nok\n3\nNennlochspiel  \u0394d = 2\nok\n4\nV_d (rechts) = 120\nok\n5\n6\n8\nspeichern = ja\nok\n");
}

}  // namespace
