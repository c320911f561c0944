// Default options of the sanitizer runtime, compiled into every program of the sanitizer build (the
// test programs and the programs they start), so that each run has them whatever the environment
// says; an option given in ASAN_OPTIONS still overrides them.
//
// intercept_tls_get_addr=0: the __tls_get_addr interceptor of GCC 12's libsanitizer (and of LLVM's
// before 17) takes a dynamic TLS block that starts 16 bytes into a page for a glibc 2.19-2.24 block
// and reads the two words before it, here the allocator's chunk header, as that block's start and
// size (the sanitizers' known defect "Detecting GLIBC version (DTLS SIGSEGV)"; LLVM 17 on asks its
// allocator instead). The TLS block of the embedded Firebird engine (libEngine12.so) lands on such
// an address whenever the allocations before it happen to put it there: the leak check then scans
// a range that is not mapped and its tracer dies ("Tracer caught signal 11", "DTLS 9 at 0x480-").
// Without the interceptor nothing is guessed, and the blocks are still scanned as the heap blocks
// they are: since glibc 2.25 ld.so allocates them with malloc, and the leak check takes what ld.so
// allocated as reachable (use_ld_allocations, on by default in this runtime).
extern "C" __attribute__((visibility("default"))) const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}
