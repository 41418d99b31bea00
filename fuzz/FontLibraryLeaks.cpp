// The font library keeps what it has read of the system's fonts until the
// process ends and frees none of it, so its allocations would read as a leak
// of every run. Only allocations made within it are set aside: a leak of the
// program's own code still fails the run.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }
