// Linked into the test programs. Mesa keeps a little memory to the very end.

#if defined(__SANITIZE_ADDRESS__) || __has_feature(address_sanitizer)

/// Once a driver is unloaded, what its own variables point to looks leaked, and from nowhere that can be
/// named.
extern "C" int dlclose(void*) {
    return 0;
}

extern "C" const char* __lsan_default_suppressions() {
    return "leak:_dri.so\n"
           "leak:libEGL_mesa.so\n"
           "leak:libLLVM\n";
}

extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}

#endif
