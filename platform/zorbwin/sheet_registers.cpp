// Registers of the property sheets: rows of tabs over one page area, each tab a page whose
// elements are shown only while it is chosen; and the library's copy button.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/zorbwin/zw_internal.h"
#include "platform/zorbwin/zw_register_internal.h"
#include "platform/zorbwin/zw_scroll_internal.h"
#include "platform/zorbwin/zw_shown_sheet.h"

const ZW_Raster zw_copy_button_raster = {40, 20, 5, nullptr};

namespace {

constexpr int kMaxPages = 16;
constexpr int kTabHeight = 32;  // the tabs take the top of the register's rectangle

struct Page {
  int id = 0;
  std::string text;  // tab label (code page 850), lines split at '\n'
};

// A register of a sheet with its pages; the page it lies on itself, if any, is a membership.
struct Register {
  int handle = 0;
  int sheet = 0;
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  std::vector<Page> pages;
  int chosen = 1;  // page number, 1 first
};

// Which page an element or a register lies on: (register handle, page number).
struct Page_Key {
  int reg = 0, page = 0;
};

struct Membership {
  int handle;
  Page_Key key;
};

std::vector<Register> g_registers;
std::vector<Membership> g_members;  // elements and registers that lie on a page
// Per sheet, the page now being filled (none after a page was chosen).
struct Filling {
  int sheet;
  Page_Key key;
};
std::vector<Filling> g_filling;

Register* Find(int handle) {
  for (Register& r : g_registers)
    if (r.handle == handle) return &r;
  return nullptr;
}

Page_Key* Filling_Of(int sheet) {
  for (Filling& f : g_filling)
    if (f.sheet == sheet) return &f.key;
  return nullptr;
}

const Page_Key* Page_Of(int handle) {
  for (const Membership& m : g_members)
    if (m.handle == handle) return &m.key;
  return nullptr;
}

// A tab label on one line: a line ending in a hyphen joins the next directly ("Fuß-" "platte"
// gives "Fuß-platte"), other lines with a blank.
std::string One_Line_Label(const std::string& cp850) {
  std::string out;
  size_t start = 0;
  for (;;) {
    size_t nl = cp850.find('\n', start);
    std::string line = cp850.substr(start, nl == std::string::npos ? std::string::npos : nl - start);
    if (!out.empty() && out.back() != '-') out += ' ';
    out += line;
    if (nl == std::string::npos) break;
    start = nl + 1;
  }
  return zw_to_utf8(out);
}

bool Register_Shown(const Register& r) { return !zw_register_hides(r.handle); }

// Where the tab of page k (0 first) of a register spanning x1..x2 from y1 stands: the tabs share
// the width, the last one takes what is left; their foot is the top of the page area.
ZW_Box Tab_Box(const Register& r, int x1, int y1, int x2, int y2, int k) {
  const int n = static_cast<int>(r.pages.size());
  const int width = std::max((x2 - x1 + 1) / n, 8);
  const int body = std::min(y1 + kTabHeight, y2);
  const int tx1 = x1 + k * width, tx2 = k + 1 == n ? x2 : tx1 + width - 1;
  return {tx1, y1, tx2, body};
}

}  // namespace

// --- the library's calls ----------------------------------------------------------------------

int Add_Register_to_PS_(int x1, int y1, int x2, int y2, int) {
  const int sheet = zw_top_sheet();
  if (sheet == 0) return 0;
  Register r;
  r.handle = zw_new_handle();
  r.sheet = sheet;
  r.x1 = std::min(x1, x2);
  r.y1 = std::min(y1, y2);
  r.x2 = std::max(x1, x2);
  r.y2 = std::max(y1, y2);
  g_registers.push_back(r);
  zw_register_note_element(sheet, r.handle);  // a register added while a page is filled lies on it
  return r.handle;
}

int Add_Member_to_Register_(int reg, int id, const char* text) {
  Register* r = Find(reg);
  if (r == nullptr || static_cast<int>(r->pages.size()) >= kMaxPages) return 0;
  r->pages.push_back({id, text != nullptr ? text : ""});
  const int number = static_cast<int>(r->pages.size());
  Page_Key* filling = Filling_Of(r->sheet);
  if (filling != nullptr) *filling = {reg, number};
  else g_filling.push_back({r->sheet, {reg, number}});
  return number;
}

int Set_Selected_Register_Member_(int reg, int member) {
  Register* r = Find(reg);
  if (r == nullptr || member < 1 || member > static_cast<int>(r->pages.size())) return 0;
  r->chosen = member;
  // the pages are built: elements added from now on lie on no page
  Page_Key* filling = Filling_Of(r->sheet);
  if (filling != nullptr) *filling = {};
  return r->pages[static_cast<size_t>(member - 1)].id;
}

int Add_Copy_Button_to_PS_(int x, int y, int id, int) {
  return Add_Single_Button_to_PS_(x, y, 1, id, nullptr, &zw_copy_button_raster, 0);
}

// --- what the sheets ask ----------------------------------------------------------------------

void zw_register_note_element(int sheet, int handle) {
  const Page_Key* filling = Filling_Of(sheet);
  if (filling != nullptr && filling->reg != 0) g_members.push_back({handle, *filling});
}

bool zw_register_fills_another_page(int sheet, int handle) {
  const Page_Key* filling = Filling_Of(sheet);
  if (filling == nullptr || filling->reg == 0) return false;
  const Page_Key* key = Page_Of(handle);
  return key == nullptr || key->reg != filling->reg || key->page != filling->page;
}

bool zw_register_apart(int text, int element) {
  const Page_Key* page = Page_Of(text);
  if (page == nullptr) return false;
  const Page_Key* other = Page_Of(element);
  return other == nullptr || other->reg != page->reg || other->page != page->page;
}

bool zw_register_hides(int handle) {
  // Nesting is shallow; the depth bound guards against a register lying on its own page.
  for (int depth = 0; depth < 16; ++depth) {
    const Page_Key* key = Page_Of(handle);
    if (key == nullptr) return false;
    const Register* r = Find(key->reg);
    if (r == nullptr) return false;
    if (r->chosen != key->page) return true;
    handle = r->handle;
  }
  return false;
}

std::string zw_register_lines(int sheet) {
  std::string out;
  for (const Register& r : g_registers) {
    if (r.sheet != sheet || !Register_Shown(r)) continue;
    char head[48];
    snprintf(head, sizeof head, "  [%d] Register:", r.handle);
    out += head;
    for (size_t k = 0; k < r.pages.size(); ++k) {
      const bool chosen = static_cast<int>(k) + 1 == r.chosen;
      out += chosen ? " [" : " ";
      out += std::to_string(r.pages[k].id) + " " + One_Line_Label(r.pages[k].text);
      if (chosen) out += "]";
    }
    out += "\n";
  }
  return out;
}

int zw_register_choose(int sheet, const std::string& name, bool quiet, int* id) {
  char* end = nullptr;
  const long number = strtol(name.c_str(), &end, 10);
  const bool by_id = !name.empty() && end != name.c_str() && *end == '\0';
  const std::string key = zw_match_key(name);
  for (Register& r : g_registers) {
    if (r.sheet != sheet || !Register_Shown(r)) continue;
    for (size_t k = 0; k < r.pages.size(); ++k) {
      const Page& page = r.pages[k];
      if (by_id ? page.id != number : zw_match_key(One_Line_Label(page.text)) != key) continue;
      r.chosen = static_cast<int>(k) + 1;
      *id = page.id;
      return 1;
    }
  }
  if (!quiet) zw_printf("Keine solche Seite auf dieser Maske: %s\n", name.c_str());
  return 0;
}

void zw_register_svg(std::string& svg, int sheet, const std::function<void(int, int, int*, int*)>& place) {
  const std::string menu = zw_colour(_MENUE_CI), shadow = zw_colour(_MENUE_SHAD_CI), line = zw_colour(_MENUE_LIN_CI);
  for (const Register& r : g_registers) {
    if (r.sheet != sheet || !Register_Shown(r) || r.pages.empty()) continue;
    int x1, y1, x2, y2;
    place(r.x1, r.y1, &x1, &y1);
    place(r.x2, r.y2, &x2, &y2);
    char group[120];
    snprintf(group, sizeof group, "<g class=\"register\" data-handle=\"%d\" data-box=\"%d %d %d %d\">\n", r.handle, x1,
             y1, x2, y2);
    svg += group;
    // the page area below the tabs, then the tabs: the chosen one open towards its page
    const int body = std::min(y1 + kTabHeight, y2);
    zw_svg_rect(svg, x1, body, x2, y2, "none", line.c_str());
    const int n = static_cast<int>(r.pages.size());
    for (int k = 0; k < n; ++k) {
      const bool chosen = k + 1 == r.chosen;
      const ZW_Box tab = Tab_Box(r, x1, y1, x2, y2, k);
      const int tx1 = tab.x1, tx2 = tab.x2;
      snprintf(group, sizeof group, "<g class=\"tab\" data-id=\"%d\" data-chosen=\"%d\">\n",
               r.pages[static_cast<size_t>(k)].id, chosen ? 1 : 0);
      svg += group;
      zw_svg_rect(svg, tx1, y1, tx2, body - (chosen ? 0 : 1), chosen ? menu.c_str() : shadow.c_str(), line.c_str());
      const std::string& text = r.pages[static_cast<size_t>(k)].text;
      size_t start = 0;
      for (int row = 0; start <= text.size() && row < 2; ++row) {
        size_t nl = text.find('\n', start);
        if (nl == std::string::npos) nl = text.size();
        zw_svg_markup_text(svg, tx1 + 4, y1 + 13 + 13 * row, std::string_view(text).substr(start, nl - start),
                           {"#000000", 11, chosen, "tab"}, std::max(tx2 - tx1 - 7, 8));
        start = nl + 1;
      }
      svg += "</g>\n";
    }
    svg += "</g>\n";
  }
}

void zw_register_tabs(int sheet, const std::function<void(int, int, int*, int*)>& place,
                      std::vector<ZW_Shown_Tab>& tabs) {
  for (const Register& r : g_registers) {
    if (r.sheet != sheet || !Register_Shown(r) || r.pages.empty()) continue;
    int x1, y1, x2, y2;
    place(r.x1, r.y1, &x1, &y1);
    place(r.x2, r.y2, &x2, &y2);
    for (int k = 0; k < static_cast<int>(r.pages.size()); ++k)
      tabs.push_back({r.pages[static_cast<size_t>(k)].id, Tab_Box(r, x1, y1, x2, y2, k), k + 1 == r.chosen});
  }
}

void zw_register_forget_sheet(int sheet) {
  std::vector<int> gone;
  for (const Register& r : g_registers)
    if (r.sheet == sheet) gone.push_back(r.handle);
  std::erase_if(g_members,
                [&](const Membership& m) { return std::find(gone.begin(), gone.end(), m.key.reg) != gone.end(); });
  std::erase_if(g_registers, [&](const Register& r) { return r.sheet == sheet; });
  std::erase_if(g_filling, [&](const Filling& f) { return f.sheet == sheet; });
}
