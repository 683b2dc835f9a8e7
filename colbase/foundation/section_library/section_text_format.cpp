/*
 * Writes a cross-section to a text stream, reads it back into a new one, and prints a German
 * listing for people, which is not read back. The text holds the section's head, then nodes,
 * edges, laws and groups, each collection led by its count. Later parts refer to earlier ones by
 * internal number, so that order is fixed for writer and reader alike. The writer gathers stream
 * errors in one flag, while the reader gives up at the first item that does not fit and destroys
 * the half-built section. A change of format has to be made in both halves.
 */
#include "colbase/foundation/section_library/section_text_format.h"

#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <initializer_list>

#include "colbase/foundation/section_library/stress_strain_laws.h"

namespace {

constexpr char kName_Open = static_cast<char>(0xAE);   // «
constexpr char kName_Close = static_cast<char>(0xAF);  // »
// Longest keyword and name in characters. The buffers are one longer for the terminating zero, and
// a longer item makes the reading fail instead of being cut.
constexpr int kKeyword_Max = 23;
constexpr int kName_Max = 99;

// ---- writing ----

// printf that records the first failing write in ok.
template <typename... Args>
void Put(FILE* stream, bool& ok, const char* format, Args... args) {
  // Once ok is false nothing more is written, so callers can issue a run of Puts and look at ok
  // once at the end.
  if (ok && std::fprintf(stream, format, args...) < 0) ok = false;
}

// The object must have a known class, as its keyword is used without a check. Both numbers go out:
// the internal one is what other objects refer to.
void Put_Head(FILE* stream, bool& ok, const void* object) {
  Put(stream, ok, "%s %d %d\n", Get_Object_Class(object)->keyword, Get_Object_Number(object),
      Get_Object_Internal_Number(object));
}

// There are two ways to fail: the return value tells of an incomplete group (no centre, member or
// object), ok of a failed write. The law must not be null; Write_Querschnitt checks that before
// the call.
bool Write_Group(FILE* stream, const Querschnittsgruppe* group, bool& ok) {
  Put_Head(stream, ok, group);
  Put(stream, ok, "%d %d\n", group->type, Get_Object_Internal_Number(group->law));
  // A circle has its centre and radius where the other types have a member count and list, so it
  // returns before the count is written. Read_Groups branches in the same way.
  if (group->type == kGruppe_Circle) {
    if (group->centre == nullptr) return false;
    Put(stream, ok, "%d %.6g\n", Get_Object_Internal_Number(group->centre), group->radius);
    return true;
  }
  const int count = Ptr_Array_Count(group->members);
  Put(stream, ok, "%d\n", count);
  for (int i = 0; i < count; ++i) {
    const void* item = Ptr_Array_Get(group->members, i);
    if (item == nullptr) return false;
    // An area group holds its edges directly, without a value. Point and line groups hold
    // Gruppe_Member entries that pair the object with an area or a thickness, so the cast further
    // down is valid only for those.
    if (group->type == kGruppe_Area) {
      Put(stream, ok, "%d\n", Get_Object_Internal_Number(item));
      continue;
    }
    const auto* member = static_cast<const Gruppe_Member*>(item);
    if (member->object == nullptr) return false;
    // Six significant digits are kept: 1234.5678 is written as 1234.57, so a value read back can
    // differ slightly from the one in memory.
    Put(stream, ok, "%d %.6g\n", Get_Object_Internal_Number(member->object), member->value);
  }
  return true;
}

// ---- reading ----

// One item: white space skipped, then the characters up to the next white space; false at the
// end of the stream or when the item is longer than max characters.
bool Read_Word(FILE* stream, char* word, int max) {
  // An int, not a char, so that EOF stays distinct from every byte and isspace gets a value it is
  // defined for.
  int c;
  do c = std::fgetc(stream);
  while (c != EOF && std::isspace(c));
  if (c == EOF) return false;
  int length = 0;
  while (c != EOF && !std::isspace(c)) {
    // The word buffer must hold max + 1 characters. With max 63, a 64th character ends the reading
    // with false; what was read so far is not put back.
    if (length == max) return false;
    word[length++] = static_cast<char>(c);
    // The white space that ends the item is consumed too, so after the last item of a line the
    // stream already stands past the line break.
    c = std::fgetc(stream);
  }
  word[length] = '\0';
  return true;
}

// An integer item, in decimal (base 10) or in C notation (base 0: 0x hexadecimal, 0 octal).
bool Read_Int(FILE* stream, int* value, int base = 10) {
  char word[64];
  if (!Read_Word(stream, word, 63)) return false;
  char* end = nullptr;
  // strtol sets errno on overflow but never clears it, so an old error would otherwise refuse a
  // good number. Where long is wider than int, the INT_MIN and INT_MAX comparison catches the
  // rest. An item such as 12a fails because end stops at the a.
  errno = 0;
  const long v = std::strtol(word, &end, base);
  if (end == word || *end != '\0' || errno != 0 || v < INT_MIN || v > INT_MAX) return false;
  *value = static_cast<int>(v);
  return true;
}

// Zero is a valid count and gives an empty collection; a negative one is refused.
bool Read_Count(FILE* stream, int* count) { return Read_Int(stream, count) && *count >= 0; }

// The whole item must be a number. strtod expects the decimal sign of the current C locale, the
// same one fprintf uses, so writing and reading need the same numeric locale.
bool Read_Real(FILE* stream, double* value) {
  char word[64];
  if (!Read_Word(stream, word, 63)) return false;
  char* end = nullptr;
  *value = std::strtod(word, &end);
  return end != word && *end == '\0';
}

// A head line: the expected keyword and the number and internal number.
bool Read_Head(FILE* stream, const Querschnitt_Class& cls, int* number, int* internal_number) {
  // The keyword is compared first, so a stream that is out of step with the expected order fails
  // here before its numbers are taken for another object's.
  char keyword[kKeyword_Max + 1];
  return Read_Word(stream, keyword, kKeyword_Max) && std::strcmp(keyword, cls.keyword) == 0 &&
         Read_Int(stream, number) && Read_Int(stream, internal_number);
}

// A name between guillemets: 1 to 99 characters, blanks allowed.
bool Read_Name(FILE* stream, char* name) {
  int c;
  do c = std::fgetc(stream);
  while (c != EOF && std::isspace(c));
  // fgetc returns bytes as 0 to 255, while a signed char constant of 0xAE is -82. The cast makes
  // it 174, without which the comparison would fail on such platforms.
  if (c != static_cast<unsigned char>(kName_Open)) return false;
  int length = 0;
  while ((c = std::fgetc(stream)) != EOF && c != static_cast<unsigned char>(kName_Close)) {
    if (length == kName_Max) return false;
    name[length++] = static_cast<char>(c);
  }
  name[length] = '\0';
  // A stream that ends before the closing sign fails, and so does an empty name. The character
  // after the closing sign is left for the next item.
  return c != EOF && length > 0;
}

// The object with its head as read, added to q; the object is destroyed when it cannot be.
template <typename Object, typename Add, typename Destroy>
bool Keep(Querschnitt* q, Object* object, int number, int internal_number, Add add,
          Destroy destroy) {
  // A creator that returned null leaves nothing to release.
  if (object == nullptr) return false;
  // The head is filled in before add, so the object enters q under the internal number from the
  // stream, which later edges and groups use to find it.
  object->head.number = number;
  object->head.internal_number = internal_number;
  object->head.reference_count = 0;
  if (!add(q, object)) {
    // Until add succeeds the object belongs to this function. Afterwards it is released through q,
    // which is why the readers do not clean up earlier objects themselves.
    destroy(object);
    return false;
  }
  return true;
}

bool Read_Nodes(FILE* stream, Querschnitt* q) {
  int count;
  if (!Read_Count(stream, &count)) return false;
  for (int i = 0; i < count; ++i) {
    int number, internal;
    double y, z;
    if (!Read_Head(stream, kQuerschnittsknoten_Class, &number, &internal) ||
        !Read_Real(stream, &y) || !Read_Real(stream, &z) ||
        !Keep(q, Create_Querschnittsknoten(number, y, z), number, internal,
              Add_Querschnittsknoten, Destroy_Querschnittsknoten))
      return false;
  }
  return true;
}

// Start and end are internal numbers, looked up among the nodes already in q. An edge that names
// an unknown node ends the reading.
bool Read_Edges(FILE* stream, Querschnitt* q) {
  int count;
  if (!Read_Count(stream, &count)) return false;
  for (int i = 0; i < count; ++i) {
    int number, internal, type, start, end;
    double stich;
    if (!Read_Head(stream, kQuerschnittskante_Class, &number, &internal) ||
        !Read_Int(stream, &type) || !Read_Int(stream, &start) || !Read_Int(stream, &end) ||
        !Read_Real(stream, &stich))
      return false;
    // The written type is ignored: it follows from the rise.
    Querschnittsknoten* a = Find_Querschnittsknoten(q, start);
    Querschnittsknoten* b = Find_Querschnittsknoten(q, end);
    if (a == nullptr || b == nullptr) return false;
    if (!Keep(q, Create_Querschnittskante(number, a, b, stich), number, internal,
              Add_Querschnittskante, Destroy_Querschnittskante))
      return false;
  }
  return true;
}

bool Read_Laws(FILE* stream, Querschnitt* q) {
  int count;
  if (!Read_Count(stream, &count)) return false;
  for (int i = 0; i < count; ++i) {
    // The type is read in C notation: 0x10 gives 16 and 010 gives 8, whereas the other integers
    // are plain decimal.
    int number, internal, type;
    char name[kName_Max + 1];
    if (!Read_Head(stream, kSpannungsdehnungslinie_Class, &number, &internal) ||
        !Read_Int(stream, &type, 0) || !Read_Name(stream, name))
      return false;
    Law_Values values;
    // A predefined law has no values in the stream. They come from the lookup by name, so an
    // unknown name fails the whole reading.
    if (type & kLaw_Predefined_Bit) {
      const Spannungsdehnungslinie* predefined = Lookup_Spannungsdehnungslinie(name);
      if (predefined == nullptr) return false;
      values = predefined->values;
    } else {
      // This order is the one Write_Querschnitt writes; the numbers carry no labels, so a swap on
      // one side alone would go unnoticed.
      double* v[8] = {&values.betaD, &values.betaZ, &values.epsD,     &values.epsZ,
                      &values.epsu,  &values.epsV,  &values.exponent, &values.steigung};
      for (double* value : v)
        if (!Read_Real(stream, value)) return false;
    }
    if (!Keep(q, Create_Spannungsdehnungslinie(number, type, name, &values), number, internal,
              Add_Spannungsdehnungslinie, Destroy_Spannungsdehnungslinie))
      return false;
  }
  return true;
}

// The members of a group as written; false on the first that does not fit.
bool Read_Members(FILE* stream, Querschnitt* q, Querschnittsgruppe* group) {
  int count;
  if (!Read_Count(stream, &count)) return false;
  for (int i = 0; i < count; ++i) {
    int internal;
    double value = 0.0;
    if (!Read_Int(stream, &internal)) return false;
    // An area member is one internal number; a point or line member has a value after it. For
    // instance, 7 0.25 in a point group is the node with internal number 7 and an area of 0.25.
    if (group->type == kGruppe_Area) {
      if (!Add_Gruppe_Kante(group, Find_Querschnittskante(q, internal))) return false;
      continue;
    }
    if (!Read_Real(stream, &value)) return false;
    const bool added = group->type == kGruppe_Points
                           ? Add_Gruppe_Punkt(group, Find_Querschnittsknoten(q, internal), value)
                           : Add_Gruppe_Linie(group, Find_Querschnittskante(q, internal), value);
    if (!added) return false;
  }
  return true;
}

bool Read_Groups(FILE* stream, Querschnitt* q) {
  int count;
  if (!Read_Count(stream, &count)) return false;
  for (int i = 0; i < count; ++i) {
    int number, internal, type, law_number;
    if (!Read_Head(stream, kQuerschnittsgruppe_Class, &number, &internal) ||
        !Read_Int(stream, &type) || !Read_Int(stream, &law_number))
      return false;
    // The law is referred to by internal number and must have been read already, as every group is
    // created with one.
    Spannungsdehnungslinie* law = Find_Spannungsdehnungslinie(q, law_number);
    if (law == nullptr) return false;
    Querschnittsgruppe* group = nullptr;
    switch (type) {
      case kGruppe_Points:
        group = Create_Punktgruppe(number, law);
        break;
      case kGruppe_Area:
        group = Create_Flaechengruppe(number, law);
        break;
      case kGruppe_Lines:
        group = Create_Liniengruppe(number, law);
        break;
      case kGruppe_Circle: {
        int centre;
        double radius;
        // No group exists yet at this point, so a failed read can return without releasing
        // anything.
        if (!Read_Int(stream, &centre) || !Read_Real(stream, &radius)) return false;
        group = Create_Kreisgruppe(number, law, Find_Querschnittsknoten(q, centre), radius);
        break;
      }
      default:
        return false;
    }
    if (group == nullptr) return false;
    // The members are added before the group joins q. If one fails, destroying q would not reach
    // the group, so it is destroyed here.
    if (type != kGruppe_Circle && !Read_Members(stream, q, group)) {
      Destroy_Querschnittsgruppe(group);
      return false;
    }
    if (!Keep(q, group, number, internal, Add_Querschnittsgruppe, Destroy_Querschnittsgruppe))
      return false;
  }
  return true;
}

// ---- listing ----

void Dump_Head(FILE* stream, const void* object) {
  // An object with number 3, internal number 7 and two references is listed as 3 (7, R2) after its
  // class name. The line break is included, so callers can use this to finish a line they began.
  const Querschnitt_Class* cls = Get_Object_Class(object);
  std::fprintf(stream, " %s %d (%d, R%d)\n", cls != nullptr ? cls->name : "???",
               Get_Object_Number(object), Get_Object_Internal_Number(object),
               Get_Object_Reference_Count(object));
}

void Dump_Law(FILE* stream, const Spannungsdehnungslinie* law) {
  const Law_Values& v = law->values;
  Dump_Head(stream, law);
  // The predefined bit is masked out of the number and shown as extern or intern instead, so both
  // kinds of one law type print the same typ.
  std::fprintf(stream, "     typ = %d (%s)\n", law->type & ~kLaw_Predefined_Bit,
               (law->type & kLaw_Predefined_Bit) ? "extern" : "intern");
  std::fprintf(stream, "     name = %s\n", law->name != nullptr ? law->name : "???");
  std::fprintf(stream, "     betaD = %.6g (Druckfestigkeit in kN/m2)\n", v.betaD);
  std::fprintf(stream, "     betaZ = %.6g (Zugfestigkeit in kN/m2)\n", v.betaZ);
  std::fprintf(stream, "     epsD = %.6g (Dehnung bei Erreichen der Druckfestigkeit in mm/m)\n",
               v.epsD);
  std::fprintf(stream, "     epsZ = %.6g (Dehnung bei Erreichen der Zugfestigkeit in mm/m)\n",
               v.epsZ);
  std::fprintf(stream, "     epsu = %.6g (Grenzdehnung in mm/m)\n", v.epsu);
  std::fprintf(stream, "     epsV = %.6g (Vordehnung in mm/m)\n", v.epsV);
  std::fprintf(stream, "     exponent = %.6g (Exponent bis zum Erreichen der Rechenfestigkeit)\n",
               v.exponent);
  std::fprintf(stream, "     steigung = %.6g (Steigung ftd/fyk)\n", v.steigung);
}

void Dump_Group(FILE* stream, const Querschnittsgruppe* group) {
  Dump_Head(stream, group);
  Dump_Head(stream, group->law);
  const int count = Ptr_Array_Count(group->members);
  switch (group->type) {
    case kGruppe_Points:
      std::fprintf(stream, " Querschnittspunktgruppe mit %d Punkten:\n", count);
      break;
    case kGruppe_Area:
      std::fprintf(stream, " Querschnittsflaeche mit %d Kanten:\n", count);
      break;
    case kGruppe_Circle:
      std::fprintf(stream, " Querschnittskreis mit Radius %.6g und ", group->radius);
      Dump_Head(stream, group->centre);
      // The centre's head has completed the line, and a circle has no member list to print.
      return;
    case kGruppe_Lines:
      std::fprintf(stream, " Querschnittsliniengruppe mit %d Linien:\n", count);
      break;
    default:
      return;
  }
  for (int i = 0; i < count; ++i) {
    const void* item = Ptr_Array_Get(group->members, i);
    if (group->type == kGruppe_Area) {
      Dump_Head(stream, item);
      continue;
    }
    const auto* member = static_cast<const Gruppe_Member*>(item);
    if (member == nullptr) continue;
    // The value is an area for a point and a thickness for a line; the member's head then
    // completes the line.
    std::fprintf(stream, group->type == kGruppe_Points ? " Flaeche %.6g bei " : " Dicke %.6g bei ",
                 member->value);
    Dump_Head(stream, member->object);
  }
}

}  // namespace

// Returns 0 for a null argument, a missing object or a failed write. The stream may then already
// hold part of the section. It is neither flushed nor closed here.
int Write_Querschnitt(FILE* stream, const Querschnitt* q) {
  if (stream == nullptr || q == nullptr) return 0;
  bool ok = true;
  // 1. the section
  Put_Head(stream, ok, q);
  // 2. nodes
  Put(stream, ok, "%d\n", Count_Querschnittsknoten(q));
  for (int i = 0; i < Count_Querschnittsknoten(q); ++i) {
    const Querschnittsknoten* node = Get_Querschnittsknoten(q, i);
    // The count is already written, so skipping a missing node would put the reader out of step;
    // the writing is given up instead.
    if (node == nullptr) return 0;
    Put_Head(stream, ok, node);
    Put(stream, ok, "%.6g %.6g\n", node->y, node->z);
  }
  // 3. edges
  Put(stream, ok, "%d\n", Count_Querschnittskanten(q));
  for (int i = 0; i < Count_Querschnittskanten(q); ++i) {
    const Querschnittskante* edge = Get_Querschnittskante(q, i);
    if (edge == nullptr) return 0;
    Put_Head(stream, ok, edge);
    Put(stream, ok, "%d %d %d %.6g\n", edge->type, Get_Object_Internal_Number(edge->start),
        Get_Object_Internal_Number(edge->end), edge->stich);
  }
  // 4. laws; a predefined one by name only
  Put(stream, ok, "%d\n", Count_Spannungsdehnungslinien(q));
  for (int i = 0; i < Count_Spannungsdehnungslinien(q); ++i) {
    const Spannungsdehnungslinie* law = Get_Spannungsdehnungslinie(q, i);
    if (law == nullptr) return 0;
    Put_Head(stream, ok, law);
    Put(stream, ok, "%d «%s»\n", law->type, law->name != nullptr ? law->name : "???");
    // The reader decides by the same bit whether eight values follow the name.
    if (!(law->type & kLaw_Predefined_Bit)) {
      const Law_Values& v = law->values;
      for (double value :
           {v.betaD, v.betaZ, v.epsD, v.epsZ, v.epsu, v.epsV, v.exponent, v.steigung})
        Put(stream, ok, " %.6g", value);
      Put(stream, ok, "\n");
    }
  }
  // 5. groups
  Put(stream, ok, "%d\n", Count_Querschnittsgruppen(q));
  for (int i = 0; i < Count_Querschnittsgruppen(q); ++i) {
    const Querschnittsgruppe* group = Get_Querschnittsgruppe(q, i);
    // The law is checked before Write_Group, which takes its internal number at once.
    if (group == nullptr || group->law == nullptr || !Write_Group(stream, group, ok)) return 0;
  }
  return ok ? 1 : 0;
}

// The caller owns the returned section. Reading stops just after the last item, so a further
// section can follow in the same stream.
Querschnitt* Read_Querschnitt(FILE* stream) {
  if (stream == nullptr) return nullptr;
  // 1. the section's head
  int number, internal;
  if (!Read_Head(stream, kQuerschnitt_Class, &number, &internal)) return nullptr;
  Querschnitt* q = Create_Querschnitt(number, 0);
  if (q == nullptr) return nullptr;
  q->head.internal_number = internal;
  // 2.-6. the four collections in stream order
  if (!Read_Nodes(stream, q) || !Read_Edges(stream, q) || !Read_Laws(stream, q) ||
      !Read_Groups(stream, q)) {
    // This also releases the objects added so far; the one that failed was never in q and has been
    // dealt with by its reader.
    Destroy_Querschnitt(q);
    return nullptr;
  }
  return q;
}

// Unlike the writer, this reports no errors. Edges are listed with the numbers of their nodes, not
// the internal numbers used in the text format.
void Dump_Querschnitt(FILE* stream, const Querschnitt* q) {
  if (stream == nullptr || q == nullptr) return;
  Dump_Head(stream, q);
  std::fprintf(stream, " Groesste interne Elementnummer: %d\n", q->largest_internal_number);
  std::fprintf(stream, " *** %d Querschnittsknoten ***\n", Count_Querschnittsknoten(q));
  for (int i = 0; i < Count_Querschnittsknoten(q); ++i) {
    const Querschnittsknoten* node = Get_Querschnittsknoten(q, i);
    Dump_Head(stream, node);
    std::fprintf(stream, "     y = %.6g, z = %.6g\n", node->y, node->z);
  }
  std::fprintf(stream, " *** %d Querschnittskanten ***\n", Count_Querschnittskanten(q));
  for (int i = 0; i < Count_Querschnittskanten(q); ++i) {
    const Querschnittskante* edge = Get_Querschnittskante(q, i);
    Dump_Head(stream, edge);
    std::fprintf(stream, "     type = %d, anf = %d, end = %d, stich = %.6g\n", edge->type,
                 Get_Object_Number(edge->start), Get_Object_Number(edge->end), edge->stich);
  }
  std::fprintf(stream, " *** %d Spannungsdehnungslinien ***\n", Count_Spannungsdehnungslinien(q));
  for (int i = 0; i < Count_Spannungsdehnungslinien(q); ++i)
    Dump_Law(stream, Get_Spannungsdehnungslinie(q, i));
  std::fprintf(stream, " *** %d Querschnittsgruppen ***\n", Count_Querschnittsgruppen(q));
  for (int i = 0; i < Count_Querschnittsgruppen(q); ++i)
    Dump_Group(stream, Get_Querschnittsgruppe(q, i));
}
