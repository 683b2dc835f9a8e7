// The loading of the window module zorbwin_x11.so, for the layer and for our helper programs
// that show a window of their own (the profile manager stand-in).
#include <dlfcn.h>
#include <unistd.h>

#include <climits>
#include <string>

#include "platform/zorbwin/window_backend.h"

#ifndef ZORBWIN_MODULE_PATH
#define ZORBWIN_MODULE_PATH ""
#endif

namespace {

// The module beside the running program, else the one of the build tree. Loaded once; null
// with the reason in `error` when it cannot be.
void* Load_Module(std::string& error) {
  static void* loaded = nullptr;
  if (loaded != nullptr) return loaded;
  char self[PATH_MAX];
  const ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1);
  if (n > 0) {
    self[n] = '\0';
    std::string beside(self);
    beside = beside.substr(0, beside.rfind('/') + 1) + "zorbwin_x11.so";
    if (access(beside.c_str(), R_OK) == 0) {
      loaded = dlopen(beside.c_str(), RTLD_NOW | RTLD_LOCAL);
      if (loaded == nullptr) error = dlerror();
      return loaded;
    }
  }
  loaded = dlopen(ZORBWIN_MODULE_PATH[0] != '\0' ? ZORBWIN_MODULE_PATH : "zorbwin_x11.so", RTLD_NOW | RTLD_LOCAL);
  if (loaded == nullptr) error = dlerror();
  return loaded;
}

}  // namespace

void* zw_window_module_entry(const char* symbol, std::string& error) {
  void* module = Load_Module(error);
  if (module == nullptr) return nullptr;
  void* entry = dlsym(module, symbol);
  if (entry == nullptr) error = "Fenstermodul unvollständig";
  // The module stays loaded: the libraries it brought may keep state that their own exit uses.
  return entry;
}

#if defined(__SANITIZE_ADDRESS__)
// A window draws its text through fontconfig, which loses a few bytes once per process while it
// parses its configuration (in a thread of its own). As for the printer, the leak checker of the
// sanitizer builds passes over blocks fontconfig itself allocated; the definition must stand in
// the program, which loads the window's libraries only later. Weak, so that a program with the
// printer's own definition keeps that one.
extern "C" __attribute__((weak)) const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }
extern "C" __attribute__((weak)) const char* __lsan_default_options() { return "print_suppressions=0"; }
#endif
