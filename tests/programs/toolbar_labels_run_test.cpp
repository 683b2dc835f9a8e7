// The toolbars of the five programs as their main screens draw them: a caption too long for its
// button is broken at its blanks, and a word too long for a line between two of its syllables,
// never inside one ("Geometr-iedaten"). The syllables are written out here by hand.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "tests/support/example_programs.h"
#include "tests/support/run_program.h"
#include "tests/support/svg_texts.h"

namespace {

// The words of the toolbars' comments that are longer than a button is wide, with their
// syllables as a dictionary parts them.
const std::map<std::string, std::string> kSyllables = {
    {"Geometriedaten", "Geo-me-trie-da-ten"},
    {"festlegen", "fest-le-gen"},
    {"Material", "Ma-te-ri-al"},
    {"auswählen", "aus-wäh-len"},
    {"Verbindungsmittel", "Ver-bin-dungs-mit-tel"},
    {"Lastangaben", "Last-an-ga-ben"},
    {"Berechnung", "Be-rech-nung"},
    {"durchführen", "durch-füh-ren"},
    {"Ergebnisse", "Er-geb-nis-se"},
    {"einsehen", "ein-se-hen"},
    {"drucken", "dru-cken"},
    {"Geometrie", "Geo-me-trie"},
    {"Fundamentes", "Fun-da-men-tes"},
    {"Berechnungsoptionen", "Be-rech-nungs-op-ti-o-nen"},
    {"Angaben", "An-ga-ben"},
    {"Stützenfuß", "Stüt-zen-fuß"},
    {"Steuerung", "Steu-e-rung"},
    {"Rechenlaufes", "Re-chen-lau-fes"},
};

// The lines of each button's caption on the main screen, in the order drawn.
std::vector<std::vector<std::string>> Button_Rows(const std::string& svg) {
  std::vector<std::vector<std::string>> buttons;
  for (size_t at = svg.find("data-kind=\"button\""); at != std::string::npos;
       at = svg.find("data-kind=\"button\"", at + 1)) {
    const size_t end = svg.find("</g>", at);
    std::vector<std::string> rows;
    for (size_t text = svg.find("class=\"button\"", at); text != std::string::npos && text < end;
         text = svg.find("class=\"button\"", text + 1)) {
      const size_t open = svg.rfind("<text", text);
      rows.push_back(Svg_Content(svg.substr(open, svg.find("</text>", text) + 7 - open)));
    }
    buttons.push_back(rows);
  }
  return buttons;
}

TEST(Toolbar_Labels, WordsBreakOnlyBetweenSyllables) {
  int broken = 0;
  for (const Program_Case& c : kPrograms) {
    const std::string folder = Example_Folder(c, std::string("toolbar_") + c.name);
    std::map<std::string, std::string> environment = Environment_Of(folder);
    environment["ZORBWIN_SNAPSHOT"] = folder + "/screens";
    std::vector<std::string> arguments = {c.name, c.component, c.proof_type, "5"};
    if (c.plot != nullptr) arguments.push_back(c.plot);
    const Run_Result run = Run_Program(folder, c.program, arguments, environment, std::string("snapshot\n") + c.save, 60);
    ASSERT_EQ(run.exit_code, 1) << c.name << run.output;
    const std::string svg = Read_File(folder + "/screens/screen_0001.svg");
    ASSERT_FALSE(svg.empty()) << c.name;
    for (const std::vector<std::string>& rows : Button_Rows(svg)) {
      for (size_t k = 0; k + 1 < rows.size(); ++k) {
        if (rows[k].empty() || rows[k].back() != '-') continue;  // broken at a blank
        ++broken;
        // the word the break lies in: the last word of this line and the first of the next
        const std::string head = rows[k].substr(rows[k].rfind(' ') + 1, rows[k].size() - rows[k].rfind(' ') - 2);
        const std::string tail = rows[k + 1].substr(0, rows[k + 1].find(' '));
        const auto word = kSyllables.find(head + tail);
        ASSERT_NE(word, kSyllables.end()) << c.name << ": " << head << "-" << tail << " is no word of the list";
        // the syllables' joints as lengths of the word's beginning
        std::vector<size_t> joints;
        size_t letters = 0;
        for (const char ch : word->second)
          if (ch == '-') joints.push_back(letters);
          else ++letters;
        EXPECT_NE(std::find(joints.begin(), joints.end(), head.size()), joints.end())
            << c.name << ": " << head << "-" << tail << " is not broken between " << word->second;
      }
    }
  }
  EXPECT_GT(broken, 0);  // the toolbars have words broken over lines
}

}  // namespace
