// For the sanitizer build: Qt's libraries are built without frame pointers, so the fast unwinder stops
// a leak's stack inside Qt, short of the frame its suppression names (Qt 6.8's X11 platform services,
// see the desktop's leak suppressions). These tests make few allocations, so the full unwinder costs
// little here.
extern "C" const char* __asan_default_options() {
  return "fast_unwind_on_malloc=0";
}
