// Test support: the rules of the concrete grade list and its gamma_B field, which every
// geometry sheet of the pinned and the fixed column bases applies, as one table of event
// scripts. A sheet's test runs the table through its own dialog.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "tests/support/event_script.h"
#include "typcheck/columnbases/concrete_grades.h"

struct Concrete_Grade_Case {
  const char* what;
  int grade_on_entry;
  float gamma_on_entry;
  const char* events;  // UTF-8 lines before "ok"; {list} and {gamma} stand for the labels
  int grade;           // stored on OK
  float gamma_B;
};

inline constexpr Concrete_Grade_Case kConcrete_Grade_Cases[] = {
    {"a gamma_B typed with B25 is stored", kConcreteB25, 1.5f, "{list} = B25\n{gamma} = 2.1\n",
     kConcreteB25, 2.1f},
    {"a DIN 1045-1 grade keeps the record's gamma_B", kConcreteB25, 1.5f,
     "{gamma} = 2.1\n{list} = C20/25\n", kConcreteC20_25, 1.5f},
    {"back from C20/25 to B25 shows gamma_B of entry again", kConcreteC20_25, 1.7f, "{list} = B25\n",
     kConcreteB25, 1.7f},
    {"the heading selects B55 and keeps the field as it was", kConcreteC20_25, 1.7f,
     "{list} = DIN 1045-1\n", kConcreteB55, 1.7f},
    {"the heading from a DIN 1045 grade keeps the typed value", kConcreteB25, 1.5f,
     "{gamma} = 1.8\n{list} = DIN 1045-1\n", kConcreteB55, 1.8f},
    {"gamma_B of a DIN 1045-1 grade cannot be typed", kConcreteC20_25, 1.7f, "{gamma} = 3\n",
     kConcreteC20_25, 1.7f},
};

inline std::string Concrete_Grade_Events(const char* events, const std::string& list_label,
                                         const std::string& gamma_label) {
  std::string text = events;
  for (const auto& [key, label] : {std::pair<std::string, std::string>{"{list}", list_label},
                                   std::pair<std::string, std::string>{"{gamma}", gamma_label}}) {
    for (size_t at = text.find(key); at != std::string::npos; at = text.find(key, at))
      text.replace(at, key.size(), label);
  }
  return text;
}

// Runs every case through a geometry sheet: `enter(grade, gamma_B)` prepares the record,
// `edit()` opens the sheet and returns its result, `stored(&grade, &gamma_B)` reads the record
// back. `extra` are lines typed before the case (to make the sheet's OK acceptable).
template <typename Enter, typename Edit, typename Stored>
void Expect_Concrete_Grade_Rules(Enter enter, Edit edit, Stored stored, const std::string& extra = "",
                                 const std::string& list_label = "G\xC3\xBCte",  // UTF-8, as typed
                                 const std::string& gamma_label = "\xCE\xB3_B") {
  for (const Concrete_Grade_Case& c : kConcrete_Grade_Cases) {
    SCOPED_TRACE(c.what);
    enter(c.grade_on_entry, c.gamma_on_entry);
    const std::string screen =
        Run_Dialog(extra + Concrete_Grade_Events(c.events, list_label, gamma_label) + "ok\n", edit, 0);
    int grade = -1;
    float gamma_B = 0;
    stored(&grade, &gamma_B);
    EXPECT_EQ(grade, c.grade) << screen;
    EXPECT_FLOAT_EQ(gamma_B, c.gamma_B) << screen;
  }
}
