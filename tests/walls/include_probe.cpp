// include_probe.cpp - one #include of KAVR_PROBED_HEADER, compiled with the
// include path and definitions of the library it is built for (the shell,
// the calculator): the wall tests build it to show which of the layer's
// headers that library can reach.
#include KAVR_PROBED_HEADER

int IncludeProbe() { return 0; }
