// Linked into the test programs, and into the game of the thread build. Mesa keeps a little memory to the very end.

#if defined(__SANITIZE_ADDRESS__) || __has_feature(address_sanitizer) || defined(__SANITIZE_THREAD__) ||     \
    __has_feature(thread_sanitizer)

/// Once a driver is unloaded, what its own variables point to looks leaked, and from nowhere that can be
/// named; and the thread sanitizer would no longer know which library a report came from.
extern "C" int dlclose(void*) {
    return 0;
}

#endif

#if defined(__SANITIZE_ADDRESS__) || __has_feature(address_sanitizer)

extern "C" const char* __lsan_default_suppressions() {
    return "leak:_dri.so\n"
           "leak:libEGL_mesa.so\n"
           "leak:libLLVM\n";
}

extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}

#endif

#if defined(__SANITIZE_THREAD__) || __has_feature(thread_sanitizer)

/// Libraries that are not built with the sanitizer synchronise their own threads in ways that it cannot see,
/// through futexes and atomics of their own, so it takes their own locks and memory for races. Each of these
/// ignores only what the library itself does through the C library: our code stays checked, also where it
/// calls them. Each report was read, and both of its sides lay within the library, on its own memory.
extern "C" const char* __tsan_default_suppressions() {
    // Mesa 22.3.6, llvmpipe: the rasteriser threads' fences and the shader disk cache's queue, whose mutexes
    // and barriers are destroyed by one thread right after another thread's last use.
    return "called_from_lib:swrast_dri.so\n"
           // PulseAudio 16.1's client, which OpenAL Soft 1.19.1 starts while probing its backends: the lock of
           // its main loop thread.
           "called_from_lib:libpulse.so.0\n"
           "called_from_lib:libpulsecommon-16.1.so\n"
           // GCC 12's OpenMP runtime, in which FluidSynth 2.3.1 renders: memory that its own threads hand on.
           "called_from_lib:libgomp.so.1\n"
           // OpenAL Soft 1.19.1: the properties of a source, which it allocates and fills on the thread that
           // changes them and hands to its mixer thread, which copies them, through atomics of its own.
           "called_from_lib:libopenal.so.1\n";
}

/// The detector of lock-order inversions gives up once a thread holds 64 locks, as the LLVM 15 of llvmpipe's shader
/// compiler does in its timer groups, and ends the process; so only races are looked for.
extern "C" const char* __tsan_default_options() {
    return "detect_deadlocks=0 print_suppressions=0";
}

#endif
