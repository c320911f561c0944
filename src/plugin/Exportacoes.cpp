// The plug-in's exported functions (placeholder).
extern "C" int SelectIcon() { return 1; }
