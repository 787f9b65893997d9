// Linked into every program of a sanitized build, so that it behaves the same however it is started.

// The font libraries keep their caches until the process ends, and so does the message bus that the window's library
// asks about the screen saver.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig\nleak:libdbus-1\n";
}

extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}

extern "C" const char* __ubsan_default_options() {
    return "print_stacktrace=1";
}

// The font library's start-up thread shares its strings with the thread that asked for fonts under the locks of the
// toolkit's own library, which is not built with the thread sanitizer and so cannot be seen into.
extern "C" const char* __tsan_default_suppressions() {
    return "race:libfontconfig.so\n";
}
