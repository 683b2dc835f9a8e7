// Proof type 15: the designation lists of the standard profiles, one per profile family, offered
// by the rolled-section dialog and used to assign a designation from the profile manager to its
// family.
//
// The input file stores the position of the chosen designation in its list (option slot 2 of
// the section part), so the content and the order of every list are part of the file format
// and must never change, not even where an entry is odd: position 185 of the H list is one
// designation of 26 characters that runs two HP names together. The dialog stores it cut to the
// 16 characters of the section's name, which no database section carries, so the stress check
// then reports the profile as unknown.
#pragma once

constexpr int kProfile_Family_Count = 13;   // family codes 1..13
constexpr int kDesignation_Max_Length = 26; // longest designation (list 4, position 185)

// One designation list. Invariant: family is its code 1..13 and equals its index + 1 in
// kDesignation_Lists; names holds count designations of at most 26 characters in the fixed
// order of the file format; label is the alternative label in the dialog (CP850, empty for the
// families the dialog offers without alternatives).
struct Designation_List {
  int family;
  const char* label;
  int count;
  const char* const* names;
};

// Family codes.
enum Profile_Family {
  kFamily_Half_I = 1,   // "½" half I-sections
  kFamily_C = 2,        // "C" C-channels
  kFamily_DIL = 3,      // "D" DIL sections
  kFamily_H = 4,        // "H" HD, HE, HL, HP, HX
  kFamily_I = 5,        // "I" I, IPE, IPN
  kFamily_L = 6,        // angles
  kFamily_M = 7,        // "M"
  kFamily_MSH = 8,      // rectangular hollow sections
  kFamily_S = 9,        // "S"
  kFamily_T = 10,       // "T"
  kFamily_U = 11,       // "U" U-channels
  kFamily_W = 12,       // "W"
  kFamily_Z = 13,       // Z-sections
};

// The thirteen lists in family order (index = family code - 1).
extern const Designation_List kDesignation_Lists[kProfile_Family_Count];

// The list of a family code; nullptr for a code outside 1..13.
const Designation_List* Designation_List_Of(int family);

// The designation at a position of a family's list; nullptr when family or position is outside.
const char* Designation_At(int family, int position);

// Size of the profile-manager answer: at most 19 characters and the terminator.
constexpr int kProfile_Answer_Size = 20;

// The answer of the profile manager, left by Run_Profile_Manager_Transfer and read by
// Classify_Profile_Name and Parse_Tube_Name (which cuts it up at its separators).
// Invariant: always terminated within its 20 bytes; empty when there is no answer.
extern char g_profile_answer[kProfile_Answer_Size];

// Assigns the profile-manager answer g_profile_answer to its family: Find_Designation on it.
//   family   out  family code 1..13, position out 0-based position in its list
// Returns 1 when a list holds the answer, 0 when none does (outputs untouched).
int Classify_Profile_Name(int* family, int* position);

// Finds a designation in the thirteen lists (family order 1..13, exact case-sensitive
// comparison of the whole text, first match wins).
//   name     in   the designation (may be nullptr: not found)
//   family   out  family code 1..13, position out 0-based position in its list
// Returns 1 when found, 0 when not (outputs untouched).
int Find_Designation(const char* name, int* family, int* position);
