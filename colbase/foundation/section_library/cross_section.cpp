/*
 * Builds and owns cross-sections made of nodes, edges, stress-strain laws and groups, all plain
 * heap records that begin with the same head. A group ties one law to its geometry, and an edge
 * ties two nodes together. These links are borrowed pointers, tracked by a reference count in the
 * target's head that is only counted and never decides when memory is freed. Ownership passes to a
 * section when an object is added to one of its four collections, and destroying the section
 * destroys what they hold. Build_Querschnitt runs the whole chain for one polygon with bars.
 */
#include "colbase/foundation/section_library/cross_section.h"

#include <climits>
#include <cstdint>
#include <cstdlib>
#include <cstring>

// One constant record per kind. Each head stores the address of its record, so the kind of an
// object can be told by comparing pointers, without comparing the names.
const Querschnitt_Class kSpannungsdehnungslinie_Class = {"Spannungsdehnungslinie", "M", 0};
const Querschnitt_Class kQuerschnittsknoten_Class = {"Querschnittsknoten", "N", 1};
const Querschnitt_Class kQuerschnittskante_Class = {"Querschnittskante", "E", 2};
const Querschnitt_Class kQuerschnittsgruppe_Class = {"Querschnittsgruppe", "G", 3};
const Querschnitt_Class kQuerschnitt_Class = {"Querschnitt", "Q", 4};

// ---- object heads (every object record begins with its head) ----

namespace {

// The cast holds only for a pointer to the start of a record whose head is its first member.
// Nothing checks this, because a void pointer carries no type.
Querschnitt_Object_Header* Head_Of(void* object) {
  return static_cast<Querschnitt_Object_Header*>(object);
}
const Querschnitt_Object_Header* Head_Of(const void* object) {
  return static_cast<const Querschnitt_Object_Header*>(object);
}

// Returns null both for a null name and for failed memory, so callers test the name first to tell
// the two apart. The caller owns the copy and releases it with free.
char* Copy_Name(const char* name) {
  if (name == nullptr) return nullptr;
  const size_t size = std::strlen(name) + 1;
  auto* copy = static_cast<char*>(std::malloc(size));
  if (copy != nullptr) std::memcpy(copy, name, size);
  return copy;
}

}  // namespace

// In this family of head functions null is an accepted argument: the getters answer null or 0 and
// the setters do nothing. A result of 0 can therefore mean either no object or a real value of 0.
const Querschnitt_Class* Get_Object_Class(const void* object) {
  return object == nullptr ? nullptr : Head_Of(object)->cls;
}
int Get_Object_Number(const void* object) {
  return object == nullptr ? 0 : Head_Of(object)->number;
}
int Get_Object_Internal_Number(const void* object) {
  return object == nullptr ? 0 : Head_Of(object)->internal_number;
}
int Get_Object_Reference_Count(const void* object) {
  return object == nullptr ? 0 : Head_Of(object)->reference_count;
}
void Raise_Object_Reference(void* object) {
  if (object != nullptr) Head_Of(object)->reference_count += 1;
}
// Reaching 0 frees nothing, and there is no lower bound. Each call has to pair with one earlier
// Raise_Object_Reference by the same holder, or the count drifts.
void Lower_Object_Reference(void* object) {
  if (object != nullptr) Head_Of(object)->reference_count -= 1;
}
void Set_Object_Internal_Number(void* object, int internal_number) {
  if (object != nullptr) Head_Of(object)->internal_number = internal_number;
}
// Overwrites the whole head, so the target also takes over the class, the internal number and the
// reference count of the source, not just its number.
void Copy_Object_Header(void* to, const void* from) {
  if (to != nullptr && from != nullptr) *Head_Of(to) = *Head_Of(from);
}
// Both the internal number and the reference count start at 0. An internal number of 0 means not
// yet numbered, which makes Add_To assign one when the object joins a section.
void Fill_Object_Header(void* object, const Querschnitt_Class* cls, int number) {
  if (object != nullptr) *Head_Of(object) = {cls, number, 0, 0};
}

// ---- the section ----

Querschnitt* Create_Querschnitt(int number, int user_area_size) {
  if (user_area_size < 0) return nullptr;
  // The user area sits directly behind the record in the same block, so one free releases both.
  // calloc zeroes it along with the flags and largest_internal_number, which is why the first
  // number given out in a new section is 1.
  void* block = std::calloc(1, sizeof(Querschnitt) + static_cast<size_t>(user_area_size));
  if (block == nullptr) return nullptr;
  auto* q = static_cast<Querschnitt*>(block);
  Fill_Object_Header(q, &kQuerschnitt_Class, number);
  // Collections of capacity 0 hold no storage, so setting them up cannot fail.
  Ptr_Array_Init(&q->nodes, 0);
  Ptr_Array_Init(&q->edges, 0);
  Ptr_Array_Init(&q->laws, 0);
  Ptr_Array_Init(&q->groups, 0);
  q->regularisation = {0, 0.0};
  q->user_area_size = user_area_size;
  return q;
}

// Destroys the contents in the order of who points at whom: groups lower counts in laws, edges and
// nodes, and edges lower counts in nodes. Freeing a target before its holder would make that
// holder write into released memory. Reference counts are not consulted, so a group or edge
// outside this section must not still point into it. With kQuerschnitt_Keep set the call does
// nothing, and the contents stay too.
void Destroy_Querschnitt(Querschnitt* q) {
  if (q == nullptr || (q->flags & kQuerschnitt_Keep) != 0) return;
  for (int i = 0; i < q->groups.count; ++i)
    Destroy_Querschnittsgruppe(static_cast<Querschnittsgruppe*>(q->groups.items[i]));
  Ptr_Array_Clear(&q->groups);
  for (int i = 0; i < q->laws.count; ++i)
    Destroy_Spannungsdehnungslinie(static_cast<Spannungsdehnungslinie*>(q->laws.items[i]));
  Ptr_Array_Clear(&q->laws);
  for (int i = 0; i < q->edges.count; ++i)
    Destroy_Querschnittskante(static_cast<Querschnittskante*>(q->edges.items[i]));
  Ptr_Array_Clear(&q->edges);
  for (int i = 0; i < q->nodes.count; ++i)
    Destroy_Querschnittsknoten(static_cast<Querschnittsknoten*>(q->nodes.items[i]));
  Ptr_Array_Clear(&q->nodes);
  std::free(q);
}

// ---- nodes, edges, laws ----

Querschnittsknoten* Create_Querschnittsknoten(int number, double y, double z) {
  auto* node = static_cast<Querschnittsknoten*>(std::calloc(1, sizeof(Querschnittsknoten)));
  if (node == nullptr) return nullptr;
  Fill_Object_Header(node, &kQuerschnittsknoten_Class, number);
  node->y = node->yf = y;
  node->z = node->zf = z;
  return node;
}

void Destroy_Querschnittsknoten(Querschnittsknoten* node) { std::free(node); }

// The edge borrows its nodes, so both must outlive it: Destroy_Querschnittskante writes to their
// heads. The references are raised after the last step that can fail, so a null result leaves the
// counts of the nodes unchanged.
Querschnittskante* Create_Querschnittskante(int number, Querschnittsknoten* start,
                                            Querschnittsknoten* end, double stich) {
  if (start == nullptr || end == nullptr) return nullptr;
  auto* edge = static_cast<Querschnittskante*>(std::calloc(1, sizeof(Querschnittskante)));
  if (edge == nullptr) return nullptr;
  Fill_Object_Header(edge, &kQuerschnittskante_Class, number);
  // Type 0 is a straight edge and type 1 one with a non-zero stich. The comparison is exact, so
  // even a tiny stich such as 1e-12 gives type 1.
  edge->type = stich != 0.0 ? 1 : 0;
  edge->start = start;
  edge->end = end;
  edge->stich = stich;
  Raise_Object_Reference(start);
  Raise_Object_Reference(end);
  return edge;
}

void Destroy_Querschnittskante(Querschnittskante* edge) {
  if (edge == nullptr) return;
  Lower_Object_Reference(edge->start);
  Lower_Object_Reference(edge->end);
  std::free(edge);
}

// The values and the name are copied, so the caller keeps its own and may change or release them
// afterwards. A null name is allowed and stays null, while null values are refused.
Spannungsdehnungslinie* Create_Spannungsdehnungslinie(int number, int type, const char* name,
                                                      const Law_Values* values) {
  if (values == nullptr) return nullptr;
  auto* law =
      static_cast<Spannungsdehnungslinie*>(std::calloc(1, sizeof(Spannungsdehnungslinie)));
  if (law == nullptr) return nullptr;
  Fill_Object_Header(law, &kSpannungsdehnungslinie_Class, number);
  law->type = type;
  law->values = *values;
  if (name != nullptr) {
    law->name = Copy_Name(name);
    if (law->name == nullptr) {
      std::free(law);
      return nullptr;
    }
  }
  return law;
}

// The name is freed as well, so this may only receive laws whose name came from Copy_Name or is
// null, and which themselves came from malloc or calloc.
void Destroy_Spannungsdehnungslinie(Spannungsdehnungslinie* law) {
  if (law == nullptr) return;
  std::free(const_cast<char*>(law->name));
  std::free(law);
}

// The struct assignment takes the head along, so the copy starts with the number, internal number
// and reference count of its source.
Spannungsdehnungslinie* Copy_Spannungsdehnungslinie(const Spannungsdehnungslinie* law) {
  if (law == nullptr) return nullptr;
  auto* copy = static_cast<Spannungsdehnungslinie*>(std::malloc(sizeof(Spannungsdehnungslinie)));
  if (copy == nullptr) return nullptr;
  *copy = *law;
  // Drops the pointer to the source's string before the name is duplicated. If both laws shared
  // it, destroying them would free the same memory twice.
  copy->name = nullptr;
  if (law->name != nullptr) {
    copy->name = Copy_Name(law->name);
    if (copy->name == nullptr) {
      std::free(copy);
      return nullptr;
    }
  }
  return copy;
}

// ---- groups ----

namespace {

// Common start of the four group kinds. The law is required and is borrowed, not copied, so it
// must outlive the group. Flag 0 with factor 1.0 is the same pair that Get_Gruppe_Factor reports
// for a null group.
Querschnittsgruppe* Init_Querschnittsgruppe(int number, int type, Spannungsdehnungslinie* law) {
  if (law == nullptr) return nullptr;
  auto* group = static_cast<Querschnittsgruppe*>(std::calloc(1, sizeof(Querschnittsgruppe)));
  if (group == nullptr) return nullptr;
  Fill_Object_Header(group, &kQuerschnittsgruppe_Class, number);
  group->type = type;
  group->law = law;
  group->factor_flag = 0;
  group->factor = 1.0;
  // A circle group is described by centre and radius alone, so its members pointer stays null from
  // calloc. The other kinds start with an empty list.
  if (type != kGruppe_Circle) {
    group->members = Ptr_Array_Create(0);
    if (group->members == nullptr) {
      std::free(group);
      return nullptr;
    }
  }
  // Raised last, so that the failure exits above need not take the reference back.
  Raise_Object_Reference(law);
  return group;
}

// Writing at the index equal to the count appends. Success is judged by reading the slot back, so
// a list that could not grow gives 0.
int Append_Member(Querschnittsgruppe* group, void* member) {
  const int index = Ptr_Array_Count(group->members);
  Ptr_Array_Set(group->members, index, member);
  return Ptr_Array_Get(group->members, index) == member;
}

// Point and line groups share this path: the member record pairs the object with one number, an
// area for a node or a thickness for an edge. The type check keeps nodes out of line groups and
// edges out of point groups, since the void pointer would no longer reveal the difference. The
// value itself is not checked.
int Add_Valued_Member(Querschnittsgruppe* group, int type, void* object, double value) {
  if (group == nullptr || object == nullptr || group->type != type) return 0;
  auto* member = static_cast<Gruppe_Member*>(std::malloc(sizeof(Gruppe_Member)));
  if (member == nullptr) return 0;
  *member = {object, value};
  if (!Append_Member(group, member)) {
    std::free(member);
    return 0;
  }
  Raise_Object_Reference(object);
  return 1;
}

}  // namespace

Querschnittsgruppe* Create_Punktgruppe(int number, Spannungsdehnungslinie* law) {
  return Init_Querschnittsgruppe(number, kGruppe_Points, law);
}
Querschnittsgruppe* Create_Flaechengruppe(int number, Spannungsdehnungslinie* law) {
  return Init_Querschnittsgruppe(number, kGruppe_Area, law);
}
Querschnittsgruppe* Create_Liniengruppe(int number, Spannungsdehnungslinie* law) {
  return Init_Querschnittsgruppe(number, kGruppe_Lines, law);
}
// The centre is tested before the group is allocated, so a null centre leaves no group to release
// and no reference on the law.
Querschnittsgruppe* Create_Kreisgruppe(int number, Spannungsdehnungslinie* law,
                                       Querschnittsknoten* centre, double radius) {
  if (centre == nullptr) return nullptr;
  Querschnittsgruppe* group = Init_Querschnittsgruppe(number, kGruppe_Circle, law);
  if (group == nullptr) return nullptr;
  group->centre = centre;
  group->radius = radius;
  Raise_Object_Reference(centre);
  return group;
}

int Add_Gruppe_Punkt(Querschnittsgruppe* group, Querschnittsknoten* node, double area) {
  return Add_Valued_Member(group, kGruppe_Points, node, area);
}

int Add_Gruppe_Linie(Querschnittsgruppe* group, Querschnittskante* edge, double thickness) {
  return Add_Valued_Member(group, kGruppe_Lines, edge, thickness);
}

// An area member needs no value, so the edge pointer itself goes into the list instead of a
// Gruppe_Member record. Adding the same edge twice is not prevented: it is then listed twice and
// counted twice, and destroying the group lowers it twice.
int Add_Gruppe_Kante(Querschnittsgruppe* group, Querschnittskante* edge) {
  if (group == nullptr || edge == nullptr || group->type != kGruppe_Area) return 0;
  if (!Append_Member(group, edge)) return 0;
  Raise_Object_Reference(edge);
  return 1;
}

// Must run while the members, the centre and the law still exist, because their counts are lowered
// here. The objects themselves are left alive.
void Destroy_Querschnittsgruppe(Querschnittsgruppe* group) {
  if (group == nullptr) return;
  const int count = Ptr_Array_Count(group->members);
  for (int i = 0; i < count; ++i) {
    void* item = Ptr_Array_Get(group->members, i);
    if (item == nullptr) continue;
    // The type decides what a list entry is: in an area group the edge itself, which must not be
    // freed here, otherwise a Gruppe_Member record that belongs to the group.
    if (group->type == kGruppe_Area) {
      Lower_Object_Reference(item);
    } else {
      auto* member = static_cast<Gruppe_Member*>(item);
      Lower_Object_Reference(member->object);
      std::free(member);
    }
  }
  if (group->type == kGruppe_Circle) Lower_Object_Reference(group->centre);
  Ptr_Array_Destroy(group->members);
  Lower_Object_Reference(group->law);
  std::free(group);
}

Gruppe_Factor Get_Gruppe_Factor(const Querschnittsgruppe* group) {
  if (group == nullptr) return {0, 1.0};
  return {group->factor_flag, group->factor};
}

// Returns the previous pair, so a caller can change the factor for a while and restore it by
// passing the result back in.
Gruppe_Factor Set_Gruppe_Factor(Querschnittsgruppe* group, Gruppe_Factor factor) {
  const Gruppe_Factor old = Get_Gruppe_Factor(group);
  if (group != nullptr) {
    group->factor_flag = factor.flag;
    group->factor = factor.factor;
  }
  return old;
}

// ---- collections ----

namespace {

// The predicates skip empty slots, since a null item has no head to read.
int Same_Internal_Number(const void* item, const void* key) {
  return item != nullptr && Head_Of(item)->internal_number == *static_cast<const int*>(key);
}
int Same_Number(const void* item, const void* key) {
  return item != nullptr && Head_Of(item)->number == *static_cast<const int*>(key);
}
int Same_Object(const void* item, const void* key) { return item == key; }

// Gives the object its internal number, then appends it. All four collections draw on one counter.
// A positive number already present is kept and only lifts the counter: with the largest at 4, an
// object arriving with 7 sets it to 7, and the next unnumbered object gets 8. A number given out
// stays used even if the append then fails, so the sequence may have gaps.
int Add_To(Querschnitt* q, Ptr_Array* collection, void* object) {
  if (q == nullptr || object == nullptr) return 0;
  Querschnitt_Object_Header* head = Head_Of(object);
  if (head->internal_number <= 0) {
    if (q->largest_internal_number == INT_MAX) return 0;  // no number left to give
    q->largest_internal_number += 1;
    head->internal_number = q->largest_internal_number;
  } else if (head->internal_number > q->largest_internal_number) {
    q->largest_internal_number = head->internal_number;
  }
  const int index = collection->count;
  Ptr_Array_Set(collection, index, object);
  return Ptr_Array_Get(collection, index) == object;
}

// The predicate receives the address of the local key, which is valid only until this call
// returns.
void* Find_In(const Ptr_Array* collection, int key, Ptr_Array_Predicate predicate) {
  return Ptr_Array_Find(collection, &key, predicate, nullptr);
}

int Index_In(const Ptr_Array* collection, const void* object) {
  if (object == nullptr) return -1;
  int index = -1;
  return Ptr_Array_Find(collection, object, Same_Object, &index) != nullptr ? index : -1;
}

}  // namespace

// One set of the seven collection operations per object kind.
#define QUERSCHNITT_COLLECTION(Type, member, AddName, FindName, ByNumberName, GetName, IndexName, \
                               CountName, RemoveName)                                           \
  int AddName(Querschnitt* q, Type* object) {                                                   \
    return q == nullptr ? 0 : Add_To(q, &q->member, object);                                   \
  }                                                                                              \
  Type* FindName(const Querschnitt* q, int internal_number) {                                   \
    return q == nullptr ? nullptr                                                                \
                        : static_cast<Type*>(Find_In(&q->member, internal_number,                \
                                                     Same_Internal_Number));                     \
  }                                                                                              \
  Type* ByNumberName(const Querschnitt* q, int number) {                                        \
    return q == nullptr ? nullptr : static_cast<Type*>(Find_In(&q->member, number, Same_Number)); \
  }                                                                                              \
  Type* GetName(const Querschnitt* q, int index) {                                              \
    return q == nullptr ? nullptr : static_cast<Type*>(Ptr_Array_Get(&q->member, index));       \
  }                                                                                              \
  int IndexName(const Querschnitt* q, const Type* object) {                                     \
    return q == nullptr ? -1 : Index_In(&q->member, object);                                    \
  }                                                                                              \
  int CountName(const Querschnitt* q) { return q == nullptr ? 0 : q->member.count; }            \
  Type* RemoveName(Querschnitt* q, int index) {                                                 \
    return q == nullptr ? nullptr : static_cast<Type*>(Ptr_Array_Remove(&q->member, index));    \
  }

// The four expansions differ only in type and collection. With a null section, add and count give
// 0, index gives -1 and the rest null. Find searches by internal number, ByNumber by the number
// chosen at creation, Get by position. Remove hands back the pointer with no destroy step of its
// own, so the caller then has to take care of the object.
QUERSCHNITT_COLLECTION(Querschnittsknoten, nodes, Add_Querschnittsknoten, Find_Querschnittsknoten,
                       Find_Querschnittsknoten_By_Number, Get_Querschnittsknoten,
                       Index_Of_Querschnittsknoten, Count_Querschnittsknoten,
                       Remove_Querschnittsknoten)
QUERSCHNITT_COLLECTION(Querschnittskante, edges, Add_Querschnittskante, Find_Querschnittskante,
                       Find_Querschnittskante_By_Number, Get_Querschnittskante,
                       Index_Of_Querschnittskante, Count_Querschnittskanten,
                       Remove_Querschnittskante)
QUERSCHNITT_COLLECTION(Spannungsdehnungslinie, laws, Add_Spannungsdehnungslinie,
                       Find_Spannungsdehnungslinie, Find_Spannungsdehnungslinie_By_Number,
                       Get_Spannungsdehnungslinie, Index_Of_Spannungsdehnungslinie,
                       Count_Spannungsdehnungslinien, Remove_Spannungsdehnungslinie)
QUERSCHNITT_COLLECTION(Querschnittsgruppe, groups, Add_Querschnittsgruppe,
                       Find_Querschnittsgruppe, Find_Querschnittsgruppe_By_Number,
                       Get_Querschnittsgruppe, Index_Of_Querschnittsgruppe,
                       Count_Querschnittsgruppen, Remove_Querschnittsgruppe)

#undef QUERSCHNITT_COLLECTION

// ---- a section of one polygon and bars ----

namespace {

// A copy of law (or of the predefined law of default_name) added to the laws of q.
Spannungsdehnungslinie* Add_Law_Copy(Querschnitt* q, const Spannungsdehnungslinie* law,
                                     const char* default_name) {
  // Build_Querschnitt refuses a null law for a part that is present, so on that path the default
  // stands in only for a section without polygon or without bars. Copying gives the section a law
  // it can own and later free, whatever the source is.
  if (law == nullptr) law = Find_Predefined_Spannungsdehnungslinie(default_name);
  Spannungsdehnungslinie* copy = Copy_Spannungsdehnungslinie(law);
  if (copy == nullptr) return nullptr;
  if (!Add_Spannungsdehnungslinie(q, copy)) {
    Destroy_Spannungsdehnungslinie(copy);
    return nullptr;
  }
  return copy;
}

// On success the section owns the node. On failure it is destroyed here, because the later
// Destroy_Querschnitt would not find it in any collection.
Querschnittsknoten* Add_New_Node(Querschnitt* q, int number, double y, double z) {
  Querschnittsknoten* node = Create_Querschnittsknoten(number, y, z);
  if (node == nullptr) return nullptr;
  if (!Add_Querschnittsknoten(q, node)) {
    Destroy_Querschnittsknoten(node);
    return nullptr;
  }
  return node;
}

// A straight edge added to the edges of q and appended to the area group.
int Add_Boundary_Edge(Querschnitt* q, Querschnittsgruppe* area, int number,
                      Querschnittsknoten* from, Querschnittsknoten* to) {
  Querschnittskante* edge = Create_Querschnittskante(number, from, to, 0.0);
  if (edge == nullptr) return 0;
  if (!Add_Querschnittskante(q, edge)) {
    Destroy_Querschnittskante(edge);
    return 0;
  }
  // If this fails the edge is not destroyed here: it already belongs to the section and is
  // released together with it.
  return Add_Gruppe_Kante(area, edge);
}

Querschnittsgruppe* Add_New_Group(Querschnitt* q, Querschnittsgruppe* group) {
  if (group == nullptr) return nullptr;
  if (!Add_Querschnittsgruppe(q, group)) {
    Destroy_Querschnittsgruppe(group);
    return nullptr;
  }
  return group;
}

// Returns 0 at the first failure without undoing anything, since all that was made so far already
// hangs in the section and goes when the caller destroys it. With n below 3 no polygon is made,
// and with m below 1 no bars.
int Fill_Built_Section(Querschnitt* q, int n, const double* y, const double* z, int m,
                       const double* py, const double* pz, const double* area,
                       const Spannungsdehnungslinie* concrete_law,
                       const Spannungsdehnungslinie* steel_law) {
  // 2. copies of both laws, used or not
  Spannungsdehnungslinie* concrete = Add_Law_Copy(q, concrete_law, "B25");
  if (concrete == nullptr) return 0;
  Spannungsdehnungslinie* steel = Add_Law_Copy(q, steel_law, "BSt 500 SA");
  if (steel == nullptr) return 0;
  // 3. the polygon as one area group, closed by edge n from node n to node 1
  if (n >= 3) {
    // The group joins the section before its edges exist, so a failure further down cannot leave
    // it without an owner.
    Querschnittsgruppe* group = Add_New_Group(q, Create_Flaechengruppe(1, concrete));
    if (group == nullptr) return 0;
    Querschnittsknoten* first = Add_New_Node(q, 1, y[0], z[0]);
    if (first == nullptr) return 0;
    Querschnittsknoten* previous = first;
    // Edge i runs from node i to node i + 1. For n = 4 the loop makes edges 1 (1 to 2), 2 (2 to 3)
    // and 3 (3 to 4), and the closing edge is 4 (4 to 1). The input must not repeat the first
    // point at the end, as that would add a closing edge of zero length.
    for (int i = 1; i < n; ++i) {
      Querschnittsknoten* node = Add_New_Node(q, i + 1, y[i], z[i]);
      if (node == nullptr || !Add_Boundary_Edge(q, group, i, previous, node)) return 0;
      previous = node;
    }
    if (!Add_Boundary_Edge(q, group, n, previous, first)) return 0;
  }
  // 4. every bar in a point group of its own
  for (int j = 0; j < m; ++j) {
    // Bar nodes count from 1 again and bar groups from 2, with or without a polygon. For n = 4 and
    // m = 2 the nodes are numbered 1 to 4, then 1 and 2, and the groups 1, 2 and 3. Node numbers
    // therefore repeat, and the internal number is the one to tell such nodes apart.
    Querschnittsknoten* node = Add_New_Node(q, j + 1, py[j], pz[j]);
    if (node == nullptr) return 0;
    Querschnittsgruppe* group = Add_New_Group(q, Create_Punktgruppe(j + 2, steel));
    if (group == nullptr || !Add_Gruppe_Punkt(group, node, area[j])) return 0;
  }
  return 1;
}

}  // namespace

Querschnitt* Build_Querschnitt(int number, int n, const double* y, const double* z, int m,
                               const double* py, const double* pz, const double* area,
                               const Spannungsdehnungslinie* concrete_law,
                               const Spannungsdehnungslinie* steel_law) {
  // Each part is checked only if it will be built, so a section of bars alone may pass null for
  // the polygon and the concrete law. An n below 3 is no error but means no polygon.
  if (n >= 3 && (y == nullptr || z == nullptr || concrete_law == nullptr)) return nullptr;
  if (m >= 1 && (py == nullptr || pz == nullptr || area == nullptr || steel_law == nullptr))
    return nullptr;
  // 1. the empty section
  Querschnitt* q = Create_Querschnitt(number, 0);
  if (q == nullptr) return nullptr;
  if (!Fill_Built_Section(q, n, y, z, m, py, pz, area, concrete_law, steel_law)) {
    // The new section has its flags at 0, so the keep flag cannot stop this and everything added
    // so far is released.
    Destroy_Querschnitt(q);
    return nullptr;
  }
  return q;
}
