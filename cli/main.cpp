#include <cstdio>
int main() { std::puts("tarifex"); return 0; }
