// Compiled against what the logic links, once per Qt module: only QtCore's header may compile.
#include PRACTICE_PROBE_HEADER
