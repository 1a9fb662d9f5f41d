#pragma once
// Included by exactly one file of each program, its entry point (the game and the tests): the sanitizer
// runtime looks the function up by name when the program starts; without the sanitizers nothing calls it.
//
// The leak checker's tracking of dynamically allocated thread-local blocks (those of libraries loaded
// at run time, such as Mesa's driver) guesses the C library's block layout from the address alone; on
// glibc 2.36 a block that happens to start 16 bytes into a page is read as an old-layout header, and the
// checker then scans a garbage range and crashes at exit after every test has passed. Those blocks are
// ordinary heap blocks reached from the thread's vector, so the checker still sees what they point to
// without the tracking.
extern "C" __attribute__((visibility("default"), used)) const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}
