// SDL connects to the system's message bus, whose library keeps some memory for the life of the process.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so"; }
